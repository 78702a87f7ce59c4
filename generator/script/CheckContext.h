#pragma once

// Inside the script checker: what a line check knows and how it reports.
// Not for callers; they use ScriptChecker.h.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/CommandSyntax.h"
#include "script/LineLayout.h"
#include "script/ScriptChecker.h"

namespace script::check {

// How sure it is that something happens once the run reaches the line.
enum class Chance { Never, Possible, Certain };

constexpr Chance both(Chance a, Chance b) { return std::min(a, b); }
constexpr Chance either(Chance a, Chance b) { return std::max(a, b); }

// The whole numbers from min to max; every one of them can come out.
struct Interval {
    int min = 0;
    int max = 0;

    bool fixed() const { return min == max; }
    bool within(int low, int high) const { return low <= min && max <= high; }
    bool meets(int low, int high) const { return min <= high && low <= max; }
    bool contains(int value) const { return min <= value && value <= max; }
};

// Whether none, some or all values lie outside [low, high].
Chance outside(const Interval& values, int low, int high);

// What randomInteger(low, high) can return; nothing when its range size does
// not fit in 16 bits (a fault).
std::optional<Interval> randomIntegerResults(int low, int high);

// randomInteger(a, b) for any a in `lows` and b in `highs`: the smallest and
// largest results, and whether the range size can or must overflow.
struct DrawBetween {
    Interval hull;
    Chance overflow = Chance::Never;
};
DrawBetween drawBetween(const Interval& lows, const Interval& highs);

std::string rangeText(const Interval& values);  // "7" or "3 to 9"

// Whether the number `text` has digits after its point that rounding drops.
bool hasFraction(std::string_view text);
// "2.5 is rounded to 2 (halves go to the even neighbour)"
std::string roundingNote(const std::string& text, long long rounded);

// One possible run as far as the player count decides later lines.
struct PlayerState {
    int players;  // the generator's player count (0 while "?" is undecided)
    int sites;    // RSITE lines carried out so far
    auto operator<=>(const PlayerState&) const = default;
};

// A site an RSITE line may place, for the checks of later RSITE lines.
struct SitePlan {
    int line;
    std::optional<Interval> player;
    Interval x;  // the box after clamping and ordering
    Interval y;
};

// What the lines already checked leave for the next ones.
struct RunState {
    std::uint8_t chosenPlayers = 0;  // 0 for "?"
    std::vector<PlayerState> players;
    int lineCount = 0;
    int firstPlayersLine = 0;               // first PLAYERS line, 0 when there is none
    int lastPlayersLine = 0;                // last PLAYERS line that sets the count on some run
    std::map<std::string, int> lastLineOf;  // per command letters, the last line using them
    bool missingPlayersReported = false;
    bool landPossible = false;  // an earlier ISLAND line may have made land
    int lowestHeight = 0;       // of the islands written so far
    int highestHeight = 0;
    long long objectsAtMost = 0;  // records appended, at most
    bool objectLimitReported = false;
    long long wildiesAtMost = 0;  // the generator's 16-bit counters, at most
    long long treesAtMost = 0;
    std::vector<SitePlan> sites;

    // The chance that the player count is above 4 here: then every test of a
    // cell against the sites reads past the four-entry site table.
    Chance playersAbove(int count) const;
};

// The checks of one command line and where they report.
class LineCheck {
public:
    LineCheck(const ScriptLine& line, const CommandSyntax& command, int lineCount, std::vector<Diagnostic>& out);

    const ScriptLine& line;
    const CommandSyntax& command;
    ParameterList list;  // for parameter-list commands
    int lineCount;       // lines in the script, for faults reported past the last one
    // Said after a fault that cannot happen with this player choice: when it would.
    std::string whenNever;

    // Something that stops the run on this line: an error when certain, a
    // warning that may stop the run when possible, a plain warning when it
    // cannot happen with this player choice but can with another.
    void fault(Chance chance, int parameter, Span span, const std::string& message, int reportedLine = 0);
    void warning(int parameter, Span span, const std::string& message, bool mayStopRun = false);
    void note(int parameter, Span span, const std::string& message);

    int given() const { return static_cast<int>(list.pieces.size()); }  // pieces, an empty value counting one
    int valuesGiven() const;  // as a designer counts them: none for an empty value
    bool missing(int k) const;
    const ParameterPiece* piece(int k) const;
    Span spanOf(int k) const;       // the whole value, or where a missing one would go
    Span valueSpan() const;         // from the value column to the end of the line
    Span lineSpan() const;          // the line's first to last non-blank character
    std::string valueText() const;  // from the value column of the normalised line

    // Readings of parameter k as the interpreter makes them. Each reports why
    // the text cannot be read (with `chance`) and gives nothing then.
    std::optional<Interval> drawn(int k, Chance chance);
    // A count below 1 makes the line do nothing: it is noted with
    // `nothingDone(count)`, and gives nothing either.
    std::optional<int> lowCount(int k, Chance chance, std::string (*nothingDone)(int count));
    std::optional<float> lowReal(int k, Chance chance);

    // A coordinate of parameter k that the generator clamps into the map
    // without a word, which the writer may not mean.
    void warnClamped(int k, const Interval& value);

private:
    std::vector<Diagnostic>& out_;
    void add(Severity severity, int parameter, Span span, const std::string& message, bool mayStopRun,
             int reportedLine);
    bool unreadable(int k, Chance chance, const std::string& text, Span span, bool realNumber);
};

// The command checks, one per command family.
void checkTextValue(LineCheck& check);      // VE, AU, DE
void checkFlag(LineCheck& check);           // ST, GO
void checkWholeNumber32(LineCheck& check);  // SP, HU
void checkPlayers(LineCheck& check, RunState& state);
void checkLandscape(LineCheck& check, RunState& state);
void checkIsland(LineCheck& check, RunState& state);
void checkSmooth(LineCheck& check, RunState& state);
void checkSite(LineCheck& check, RunState& state);
void checkHead(LineCheck& check, RunState& state);
void checkScatter(LineCheck& check, RunState& state);  // WI, TR
void checkObjects(LineCheck& check, RunState& state);

// Adds `count` possible records and reports when the 2000 slots may run out.
void countObjects(LineCheck& check, RunState& state, long long count);

}  // namespace script::check
