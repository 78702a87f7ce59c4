// A line's rectangle as its command's row describes it (CommandTable.cpp). A
// range RND(a-b) is drawn with the same reversal as a pair drawn between, so
// its values are read the way every drawn parameter is.

#include "script/LineRectangle.h"

#include <algorithm>
#include <string>

#include "ScriptFault.h"
#include "script/CommandTable.h"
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

Values valuesOf(const ParameterList& list, const Parameter& corner) {
    return valuesOf(list.pieces[static_cast<std::size_t>(corner.position - 1)]);
}

}  // namespace

std::optional<CellRectangle> rectangleOfLine(std::string_view line) {
    const std::vector<ScriptLine> cut = cutScriptLines(line);
    if (cut.empty()) return std::nullopt;
    const Command* command = findCommand(cut.front().normalised);
    if (!command || !command->rectangle) return std::nullopt;
    const RectangleRule& rectangle = *command->rectangle;
    const Corners& corners = rectangle.corners;

    const ParameterList list = splitParameters(cut.front(), command->valueColumn);
    const auto given = [&list](const Parameter& corner) { return corner.position <= std::ssize(list.pieces); };
    if (list.fault != ListFault::None || !given(corners.xMin) || !given(corners.yMin) || !given(corners.xMax) ||
        !given(corners.yMax))
        return std::nullopt;
    try {
        const Values x = axis(valuesOf(list, corners.xMin), valuesOf(list, corners.xMax), rectangle.rule);
        const Values y = axis(valuesOf(list, corners.yMin), valuesOf(list, corners.yMax), rectangle.rule);
        const CellRectangle cells{std::max(x.min, 0), std::max(y.min, 0), std::min(x.max, Last), std::min(y.max, Last)};
        if (cells.xMin > cells.xMax || cells.yMin > cells.yMax) return std::nullopt;
        return cells;
    } catch (const ScriptFault&) {
        return std::nullopt;
    }
}

}  // namespace script
