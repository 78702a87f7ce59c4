// The command table: every command of the script language in one row. A
// command's two letters appear here and nowhere else.

#include "script/CommandTable.h"

#include <algorithm>
#include <array>

#include "script/CommandChecks.h"
#include "script/CommandHandlers.h"
#include "script/CommandParameters.h"

namespace script {
namespace {

using enum ValueKind;
using enum CornerRule;
using enum LaterLine;
using namespace handlers;
using namespace check;

// Each row is matched by findCommand in array order, and the first row whose letters match wins.
// Every valueColumn is the keyword's length plus 2, so the value starts right after "keyword=".
// For example, "VERSION=" is 8 characters and its value starts at column 9. Omitted fields take
// Command's defaults: counted in the normalised line, no parameters, no rectangle, no survey. Of
// these rows, only PL has a survey.
constexpr std::array<Command, 16> rows{{
    {.letters = "VE",
     .keyword = "VERSION",
     .summary = "the script's version, a text kept with the script",
     .valueColumn = 9,
     .valueKind = Text,
     .run = version,
     .checks = {checkTextValue, Replaces}},

    {.letters = "AU",
     .keyword = "AUTHOR",
     .summary = "the script's author, a text kept with the script as written",
     .valueColumn = 8,
     .valueInLineAsWritten = true,
     .valueKind = Text,
     .run = author,
     .checks = {checkTextValue, Replaces}},

    {.letters = "DE",
     .keyword = "DESCRIPTION",
     .summary = "what the script makes, a text kept with the script as written",
     .valueColumn = 13,
     .valueInLineAsWritten = true,
     .valueKind = Text,
     .run = description,
     .checks = {checkTextValue, Replaces}},

    {.letters = "ST",
     .keyword = "STATS",
     .summary = "ON appends the statistics report after a successful run",
     .valueColumn = 7,
     .valueKind = Flag,
     .run = stats,
     .checks = {checkFlag, Replaces}},

    {.letters = "PL",
     .keyword = "PLAYERS",
     .summary = "the player count when ? was chosen",
     .valueColumn = 9,
     .valueKind = ParameterList,
     .parameters = Players::list,
     .run = players,
     .checks = {checkPlayers, Keeps, notePlayersLine}},

    {.letters = "LA",
     .keyword = "LANDSCAPE",
     .summary = "the header's two level values",
     .valueColumn = 11,
     .valueKind = ParameterList,
     .parameters = Landscape::list,
     .run = landscape,
     .checks = {checkLandscape, Replaces}},

    {.letters = "GO",
     .keyword = "GOD",
     .summary = "ON sets the header's GO flag, kept by the generator until another GOD line",
     .valueColumn = 5,
     .valueKind = Flag,
     .run = god,
     .checks = {checkFlag, Replaces}},

    {.letters = "SP",
     .keyword = "SPIRIT",
     .summary = "the header's SP value, a 32-bit whole number",
     .valueColumn = 8,
     .valueKind = WholeNumber32,
     .run = spirit,
     .checks = {checkWholeNumber32, Replaces}},

    {.letters = "HU",
     .keyword = "HUGE",
     .summary = "the header's HU value, a 32-bit whole number",
     .valueColumn = 6,
     .valueKind = WholeNumber32,
     .run = huge,
     .checks = {checkWholeNumber32, Replaces}},

    {.letters = "WI",
     .keyword = "WILDIES",
     .summary = "scatter wildies over a percentage of the rectangle's land",
     .valueColumn = 9,
     .valueKind = ParameterList,
     .parameters = Scatter::list,
     .run = wildies,
     .rectangle = RectangleRule{Scatter::box, ClampFirstThenOrder},
     .checks = {checkWildies, Keeps}},

    {.letters = "TR",
     .keyword = "TREES",
     .summary = "scatter trees over a percentage of the rectangle's land",
     .valueColumn = 7,
     .valueKind = ParameterList,
     .parameters = Scatter::list,
     .run = trees,
     .rectangle = RectangleRule{Scatter::box, ClampFirstThenOrder},
     .checks = {checkTrees, Keeps}},

    {.letters = "IS",
     .keyword = "ISLAND",
     .summary = "islands: shape 1 polygon, 2 rectangle, other random-walk blob; height 0 makes a lake",
     .valueColumn = 8,
     .valueKind = ParameterList,
     .parameters = Island::list,
     .run = island,
     .rectangle = RectangleRule{Island::box, ClampFirstThenOrder},
     .checks = {checkIsland, Keeps}},

    {.letters = "RS",
     .keyword = "RSITE",
     .summary = "a player's reincarnation site on solid land, with up to eight wildies, ground levelled around it",
     .valueColumn = 7,
     .valueKind = ParameterList,
     .parameters = Site::list,
     .run = reincarnationSite,
     .rectangle = RectangleRule{Site::box, ClampFirstThenOrder},
     .checks = {checkSite, Keeps}},

    {.letters = "SM",
     .keyword = "SMOOTH",
     .summary = "average every land cell with its eight neighbours, once per pass",
     .valueColumn = 8,
     .valueKind = ParameterList,
     .parameters = Smooth::list,
     .run = smooth,
     .checks = {checkSmooth, Keeps}},

    {.letters = "HE",
     .keyword = "HEAD",
     .summary = "one stone head with its marker and link records",
     .valueColumn = 6,
     .valueKind = ParameterList,
     .parameters = Head::list,
     .run = stoneHead,
     .rectangle = RectangleRule{Head::box, DrawBetween},
     .checks = {checkHead, Keeps}},

    {.letters = "OB",
     .keyword = "OBJECT",
     .summary = "custom objects on random land cells",
     .valueColumn = 8,
     .valueKind = ParameterList,
     .parameters = Objects::list,
     .run = customObjects,
     .rectangle = RectangleRule{Objects::box, DrawBetween},
     .checks = {checkObjects, Keeps}},
}};

// What the interpreter and the checker take for granted of every row.
constexpr bool wellFormed(const Command& command) {
    // Each parameter's position must equal its 1-based index in the list, because a diagnostic's
    // parameter number is used to look up its name. For example, parameters[2] must have position
    // 3.
    const auto parameters = command.parameters;
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        if (parameters[k].position != static_cast<int>(k) + 1 || parameters[k].name.empty()) return false;
        // An empty range would leave an editor nothing to suggest, so low above high is rejected.
        if (parameters[k].range.low > parameters[k].range.high) return false;
    }
    // Each corner must be the same parameter the list holds at its position. This way the
    // rectangle and the list read the same value.
    if (command.rectangle) {
        const Corners& corners = command.rectangle->corners;
        for (const Parameter& corner : {corners.xMin, corners.yMin, corners.xMax, corners.yMax}) {
            // A corner position of 0 or less wraps to a huge index here, so it fails the bounds
            // test below instead of reading before the list.
            const auto at = static_cast<std::size_t>(corner.position - 1);
            if (at >= parameters.size() || parameters[at].name != corner.name) return false;
        }
    }
    // The letters must be exactly two characters, and the summary must not be empty. A row must
    // have parameters if and only if it is a parameter list, with at most twelve of them, matching
    // ValueKind::ParameterList.
    return command.letters.size() == 2 && !command.summary.empty() &&
           (command.valueKind == ParameterList) == !parameters.empty() && parameters.size() <= 12;
}
// The check runs at compile time, so any row that breaks these rules stops the build instead of
// failing during a run.
static_assert(std::all_of(rows.begin(), rows.end(), wellFormed));

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const Command> commands() { return rows; }

const Command* findCommand(std::string_view normalisedLine, std::span<const Command> table) {
    // A line shorter than two characters gives a shorter substring, which equals no two-letter
    // row. An empty or one-character line therefore gets nullptr.
    const std::string_view letters = normalisedLine.substr(0, 2);
    // This is a linear scan in table order. If two rows shared letters, the later one could never
    // be selected.
    for (const Command& command : table)
        if (command.letters == letters) return &command;
    return nullptr;
}

}  // namespace script
