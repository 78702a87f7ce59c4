#pragma once

// The commands of the script language, one row each: the two letters the
// interpreter compares, the keyword scripts write, the column the value
// starts at, for parameter lists the name, reading, meaning and useful values
// of each parameter in order, what the interpreter does with the line, the
// rectangle the line works within, and how the checker checks it. The rows
// are in CommandTable.cpp, the parameters they list in CommandParameters.h,
// the handlers in CommandHandlers.cpp and the checks in the *Checks.cpp files.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace script {

struct LineContext;
namespace check {
class LineCheck;
struct RunState;
}  // namespace check

// What a command does with its value.
using CommandHandler = void (*)(LineContext& line, const std::string& value);

// What the checker says of one of the command's lines, given what the lines
// before it leave.
using LineChecker = void (*)(check::LineCheck& line, check::RunState& state);
// What the checker notes of one of the command's lines before it checks any
// line, for the checks of the lines before it.
using ScriptSurvey = void (*)(check::RunState& state, int lineNumber);

// How a command's value is taken from its line.
enum class ValueKind {
    Text,           // the rest of the line, kept
    Flag,           // on when the value begins with "ON"
    WholeNumber32,  // one signed 32-bit whole number
    ParameterList,  // up to twelve comma-separated values, each plain or RND(low-high)
};

// How the interpreter reads one parameter of a list.
enum class ParameterRead {
    Drawn,     // randomInteger over its low and high bound, each a 16-bit whole number
    LowCount,  // only its low text, as a 16-bit whole number: RND(a-b) gives a
    LowReal,   // only its low text, as a single-precision real: RND(a-b) gives a
};

// What a parameter stands for.
enum class ParameterMeaning {
    PlayerCount,   // how many players the level is for
    LevelValue,    // a header byte
    Count,         // how many times the line's work is done
    Density,       // percentage of the rectangle's land cells
    Shape,         // 1 polygon, 2 rectangle, anything else a random-walk blob
    Size,          // island diameter in cells
    Height,        // height of the island's cells, 0 makes a lake
    X,             // a cell coordinate, 0-127 west to east
    Y,             // a cell coordinate, 0-127 north to south
    PlayerNumber,  // owner of a site, 0-3
    Radius,        // levelling or clearance radius in cells
    WildieCount,   // wildies around a site, in pairs at 2, 4, 6 and 8
    Kind,          // 2 and 3 are special kinds of stone head, anything else the plain one
    Byte,          // a record byte, 0-255
    Number,        // a 16-bit value with no narrower use
};

// The values a parameter is useful with, both ends included: what an editor
// suggests. The checker says why a value outside them fails or surprises.
struct ValueRange {
    int low;
    int high;
};

struct Parameter {
    int position;           // 1-based place in the list
    std::string_view name;  // as messages and hints show it
    ParameterRead read;
    ParameterMeaning meaning;
    ValueRange range;
};

// A parameter typed by how it is read, so that code that reads it by name
// can read it only the way the interpreter does.
template <ParameterRead reading>
struct ParameterReadAs : Parameter {
    constexpr ParameterReadAs(int place, std::string_view shownName, ParameterMeaning standsFor, ValueRange useful)
        : Parameter{place, shownName, reading, standsFor, useful} {}
};
using DrawnParameter = ParameterReadAs<ParameterRead::Drawn>;
using CountParameter = ParameterReadAs<ParameterRead::LowCount>;
using RealParameter = ParameterReadAs<ParameterRead::LowReal>;

// The four parameters of a line's rectangle, in the order they are drawn.
struct Corners {
    DrawnParameter xMin;
    DrawnParameter yMin;
    DrawnParameter xMax;
    DrawnParameter yMax;
};

// How a command turns its corner values into cells.
enum class CornerRule {
    ClampFirstThenOrder,  // the first corner is clamped into the map, then each pair put in order
    DrawBetween,          // randomInteger between the values as given: a reversed pair gives high + 1 to low
};

struct RectangleRule {
    Corners corners;
    CornerRule rule;
};

// Whether a later line of the same command takes this line's place.
enum class LaterLine { Keeps, Replaces };

// How the checker checks a command's lines. It has no default and cannot be
// built without a line check, so a row without checker rules does not compile.
// (The check is an overload, not a comparison in a constant expression: a
// function's address compared there is not constant under the sanitizers.)
struct CheckRules {
    constexpr CheckRules(LineChecker lineCheck, LaterLine laterLine, ScriptSurvey scriptSurvey = nullptr)
        : line(lineCheck), later(laterLine), survey(scriptSurvey) {}
    CheckRules(std::nullptr_t, LaterLine, ScriptSurvey = nullptr) = delete;

    LineChecker line;
    LaterLine later;
    ScriptSurvey survey;  // nullptr when there is nothing to note
};

struct Command {
    std::string_view letters;  // the two letters that select the command
    std::string_view keyword;  // the spelling scripts use; keyword followed by "=" ends just before the value
    std::string_view summary;  // one line on what the command does, for hints
    int valueColumn;           // 1-based column where the value starts
    // Some commands count their column in the line as written, blanks and
    // case kept; the others count it in the line with blanks removed.
    bool valueInLineAsWritten = false;
    ValueKind valueKind;
    std::span<const Parameter> parameters = {};  // only for ValueKind::ParameterList
    CommandHandler run;
    std::optional<RectangleRule> rectangle = std::nullopt;  // for a line that works within a rectangle of cells
    CheckRules checks;
};

// Every command, in the order the interpreter compares the letters.
std::span<const Command> commands();

// The command of `table` selected by the first two characters of a
// normalised line (upper case, blanks removed), or nullptr when there is none.
const Command* findCommand(std::string_view normalisedLine, std::span<const Command> table = commands());

}  // namespace script
