// How each command turns its four corner values into cells:
// - ISLAND, RSITE, WILDIES and TREES clamp the first corner into the map and
//   put each pair in order; the second corner stays as written.
// - HEAD and OBJECT draw between the two values as given: randomInteger over
//   a reversed pair gives the high value + 1 up to the low one.
// A range RND(a-b) is drawn with the same reversal, so its values are read
// the way every drawn parameter is.

#include "script/LineRectangle.h"

#include <algorithm>
#include <array>
#include <string>

#include "ScriptFault.h"
#include "script/CommandSyntax.h"
#include "script/LineLayout.h"
#include "script/ScriptNumbers.h"

namespace script {

namespace {

constexpr int Last = 127;

struct Values {
    int min;
    int max;
};

// What randomInteger(low, high) can give.
Values drawnBetween(int low, int high) { return low <= high ? Values{low, high} : Values{high + 1, low}; }

Values valuesOf(const ParameterPiece& piece) {
    const int low = textToInt16(piece.low);
    if (!piece.rnd) return {low, low};
    return drawnBetween(low, textToInt16(piece.high));
}

enum class CornerRule { ClampFirstThenOrder, DrawBetween };

// The cells from one pair of corner values, over every value each can take:
// the extremes of the results come from the extremes of the values.
Values axis(Values first, Values second, CornerRule rule) {
    Values reach{Last + 1, -1};
    for (const int a : {first.min, first.max}) {
        for (const int b : {second.min, second.max}) {
            Values cells;
            if (rule == CornerRule::ClampFirstThenOrder) {
                const int clamped = std::clamp(a, 0, Last);
                cells = {std::min(clamped, b), std::max(clamped, b)};
            } else {
                cells = drawnBetween(a, b);
            }
            reach = {std::min(reach.min, cells.min), std::max(reach.max, cells.max)};
        }
    }
    return reach;
}

struct RectangleParameters {
    std::string_view letters;
    int first;  // position of xMin; yMin, xMax, yMax follow
    CornerRule rule;
};

constexpr std::array<RectangleParameters, 6> Rectangles{{
    {"IS", 5, CornerRule::ClampFirstThenOrder},
    {"RS", 4, CornerRule::ClampFirstThenOrder},
    {"WI", 2, CornerRule::ClampFirstThenOrder},
    {"TR", 2, CornerRule::ClampFirstThenOrder},
    {"HE", 9, CornerRule::DrawBetween},
    {"OB", 5, CornerRule::DrawBetween},
}};

}  // namespace

std::optional<CellRectangle> rectangleOfLine(std::string_view line) {
    const std::vector<ScriptLine> cut = cutScriptLines(line);
    if (cut.empty()) return std::nullopt;
    const CommandSyntax* command = findCommand(cut.front().normalised);
    if (!command) return std::nullopt;
    const auto rectangle = std::find_if(Rectangles.begin(), Rectangles.end(),
                                        [&](const RectangleParameters& r) { return r.letters == command->letters; });
    if (rectangle == Rectangles.end()) return std::nullopt;

    const ParameterList list = splitParameters(cut.front(), command->valueColumn);
    if (list.fault != ListFault::None || static_cast<int>(list.pieces.size()) < rectangle->first + 3)
        return std::nullopt;
    std::array<Values, 4> corner{};
    try {
        for (int k = 0; k < 4; ++k)
            corner[k] = valuesOf(list.pieces[static_cast<std::size_t>(rectangle->first - 1 + k)]);
    } catch (const ScriptFault&) {
        return std::nullopt;
    }
    const Values x = axis(corner[0], corner[2], rectangle->rule);
    const Values y = axis(corner[1], corner[3], rectangle->rule);
    CellRectangle cells{std::max(x.min, 0), std::max(y.min, 0), std::min(x.max, Last), std::min(y.max, Last)};
    if (cells.xMin > cells.xMax || cells.yMin > cells.yMax) return std::nullopt;
    return cells;
}

}  // namespace script
