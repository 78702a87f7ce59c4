// Checks of the option commands: texts, flags, the header numbers, the player
// count and the level values.

#include "ScriptFault.h"
#include "script/CheckContext.h"
#include "script/ScriptNumbers.h"

namespace script::check {

void checkTextValue(LineCheck&) {
    // Any text is kept as written; only its column matters, checked with the keyword.
}

void checkFlag(LineCheck& check) {
    const std::string value = check.valueText();
    const std::string keyword(check.command.keyword);
    // Cases in order: an empty value is off, with a warning; "ONWARD" is on, with a note; "YES" is
    // off, with a note; exactly ON or OFF passes without a message.
    if (value.empty()) {
        check.warning(0, check.valueSpan(),
                      "no value, so this is off: write " + keyword + "=ON or " + keyword + "=OFF");
    } else if (value.starts_with("ON") && value != "ON") {
        check.note(0, check.valueSpan(), "read as ON: only the first two letters count");
    } else if (!value.starts_with("ON") && value != "OFF") {
        check.note(0, check.valueSpan(),
                   "only a value beginning with ON turns " + keyword + " on, so '" + value + "' means off");
    }
}

void checkWholeNumber32(LineCheck& check) {
    const std::string value = check.valueText();
    const std::string keyword(check.command.keyword);
    const Span span = check.valueSpan();
    // written is the value as it stands in the line, blanks and case kept, for quoting in
    // messages; value is what is parsed.
    const std::string written =
        check.line.text.substr(static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.length));
    try {
        const std::int32_t number = textToInt32(value);
        // A number with a fraction is accepted, with a note on how it was rounded.
        if (hasFraction(value)) check.note(0, check.valueSpan(), roundingNote(value, number));
    } catch (const ScriptFault& problem) {
        // The message comes from the first case that fits: empty, too large, an RND range, a list,
        // then anything else.
        std::string message;
        if (value.empty())
            message = "missing: write a whole number, for example " + keyword + "=100";
        else if (problem.kind() == ScriptFault::Kind::Overflow)
            message = "'" + written + "' is outside the whole numbers -2147483648 to 2147483647";
        else if (value.starts_with("RND"))
            message = keyword + " takes one whole number; an RND range is not drawn here";
        else if (value.find(',') != std::string::npos)
            message = keyword + " takes one whole number, not a list";
        else
            message = "'" + written + "' is not a whole number: write one such as " + keyword + "=100";
        check.fault(Chance::Certain, 0, check.valueSpan(), message);
    }
}

void checkPlayers(LineCheck& check, RunState& state) {
    // The count is drawn only on a run where it is still 0: "?" chosen and no
    // earlier PLAYERS line has set it.
    const auto undecided =
        std::count_if(state.players.begin(), state.players.end(), [](PlayerState s) { return s.players == 0; });
    // Each run state still at 0 draws the count: all of them make the draw Certain, none make it
    // Never, some make it Possible.
    const Chance drawn = undecided == 0                           ? Chance::Never
                         : undecided == std::ssize(state.players) ? Chance::Certain
                                                                  : Chance::Possible;
    check.whenNever = state.chosenPlayers != 0 ? " (PLAYERS is read only when '?' is chosen)"
                                               : " (not read here: an earlier PLAYERS line has set the count)";
    // The note is given only when '?' was chosen and an earlier PLAYERS line has set the count on
    // every run.
    if (drawn == Chance::Never && state.chosenPlayers == 0 && state.lastPlayersLine != 0)
        check.note(0, check.lineSpan(),
                   "ignored: the player count is already set by line " + std::to_string(state.lastPlayersLine));

    const auto players = check.drawn(1, drawn);
    if (!players) return;
    const Span span = check.spanOf(1);
    if (const Chance notByte = outside(*players, 0, 255); notByte != Chance::Never)
        check.fault(both(drawn, notByte), 1, span,
                    rangeText(*players) + " players cannot be stored (0 to 255 can); the game has 1 to 4 players");
    if (players->meets(0, 0))
        check.warning(1, span,
                      "a count of 0 leaves the player count undecided: every RSITE line is then ignored; the game "
                      "has 1 to 4 players");
    if (players->meets(5, 255))
        check.warning(1, span,
                      "the game has 1 to 4 players: with more, the first site, stone head, wildie or tree whose "
                      "cell is tested against the sites reads past the four sites and fails its line");
    // Only a line that is read changes the run states below.
    if (drawn == Chance::Never) return;

    state.lastPlayersLine = check.line.number;
    std::vector<PlayerState> next;
    for (const PlayerState s : state.players) {
        if (s.players != 0) {
            next.push_back(s);
            continue;
        }
        // Each undecided state splits into one state per count it can draw, clamped to 0 to 255:
        // counts 1 to 4 turn one state into four with the same sites. Decided states are kept as
        // they are.
        for (int count = std::max(players->min, 0); count <= std::min(players->max, 255); ++count)
            next.push_back({count, s.sites});
    }
    // Sorting, then removing equal neighbours, drops duplicate states that come from different
    // undecided ones.
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    // When every count lies above 255, no undecided state survives, and the old states are kept
    // rather than none.
    if (!next.empty()) state.players = std::move(next);
}

// The header keeps a level value's remainder of 256, which keeps its sign:
// a negative value that is no multiple of 256 is no byte.
Chance noHeaderByte(const Interval& values) {
    if (values.min >= 0) return Chance::Never;
    const int highestNegative = std::min(values.max, -1);
    // A single value that is a negative multiple of 256, such as -256, leaves remainder 0 and is a
    // byte.
    if (values.min == highestNegative && highestNegative % 256 == 0) return Chance::Never;
    const int nearestMultiple = (highestNegative - 255) / 256 * 256;  // the largest multiple of 256 not above it
    // For -300 to -200 the multiple -256 lies inside, so only some values fail and the result is
    // Possible. For -100 to -50 it is -256, outside the range, so every value fails and the result
    // is Certain. A range that reaches 0 or above is Possible.
    const bool multipleInside = nearestMultiple >= values.min;
    return values.max < 0 && !multipleInside ? Chance::Certain : Chance::Possible;
}

void checkLandscape(LineCheck& check, RunState& state) {
    const auto first = check.drawn(1, Chance::Certain);
    const auto second = check.drawn(2, Chance::Certain);
    // An earlier LANDSCAPE line's values are replaced before the header is written.
    const bool last = state.lastLineOf["LA"] == check.line.number;
    int k = 1;
    for (const auto& value : {first, second}) {
        // Only the last LANDSCAPE line's values can fail the header, and the fault is placed on
        // line lineCount + 1, after the last line.
        if (value && last)
            if (const Chance fails = noHeaderByte(*value); fails != Chance::Never)
                check.fault(fails, k, check.spanOf(k),
                            "a level value is a header byte, 0 to 255: a negative one makes the run fail after its "
                            "last line, when it writes the header (reported as line " +
                                std::to_string(check.lineCount + 1) + ")",
                            check.lineCount + 1);
        // The warning for values above 255 is given on every LANDSCAPE line, whether it is the
        // last or not.
        if (value && value->max > 255)
            check.warning(k, check.spanOf(k),
                          "a level value is a header byte, 0 to 255: a larger one is written less 256 for every "
                          "256 it holds (300 as 44)");
        ++k;
    }
}

}  // namespace script::check
