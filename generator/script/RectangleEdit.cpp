/*
 * Writes a chosen cell rectangle into the first line of a script text. rectangleParameter finds
 * where four consecutive parameters mean X, Y, X, Y. lineWithRectangle splits the line's parameter
 * list, appends values missing after the last piece, then overwrites the rectangle's pieces from
 * last to first. It works on the end of the line first, so the offsets of earlier pieces stay
 * valid while it edits.
 */
#include "script/RectangleEdit.h"

#include <array>
#include <vector>

#include "script/CommandTable.h"
#include "script/LineLayout.h"

namespace script {

// The rectangle is the run of four parameters that mean x, y, x, y.
int rectangleParameter(const Command& command) {
    const std::span<const Parameter> parameters = command.parameters;
    // The first X,Y,X,Y run wins; the loop bound stops four-value windows from running past the
    // list.
    for (std::size_t first = 0; first + 4 <= parameters.size(); ++first) {
        if (parameters[first].meaning == ParameterMeaning::X && parameters[first + 1].meaning == ParameterMeaning::Y &&
            parameters[first + 2].meaning == ParameterMeaning::X &&
            parameters[first + 3].meaning == ParameterMeaning::Y)
            return static_cast<int>(first) + 1;
    }
    return 0;
}

std::optional<std::string> lineWithRectangle(std::string_view text, const CellRectangle& cells) {
    const std::vector<ScriptLine> cut = cutScriptLines(text);
    if (cut.empty()) return std::nullopt;
    const ScriptLine& line = cut.front();
    const Command* command = findCommand(line.normalised);
    if (!command || command->valueKind != ValueKind::ParameterList) return std::nullopt;
    const int first = rectangleParameter(*command);
    if (first == 0) return std::nullopt;
    const ParameterList list = splitParameters(line, command->valueColumn);
    // For ISLAND, with the rectangle at 5, the list must hold at least 4 pieces so that every
    // value before the rectangle is present.
    if (list.fault != ListFault::None || static_cast<int>(list.pieces.size()) < first - 1) return std::nullopt;

    const std::array<int, 4> values{cells.xMin, cells.yMin, cells.xMax, cells.yMax};
    std::string written(text);
    // Values the list lacks go after its last one; the others are replaced
    // from the last to the first, so each earlier place stays where it was.
    const Span last = list.pieces.back().whole;
    std::string appended;
    // With the rectangle at 5 and 6 pieces, positions 7 and 8 append ",xMax,yMax" from values[2]
    // and values[3].
    for (int position = static_cast<int>(list.pieces.size()) + 1; position <= first + 3; ++position) {
        appended += ',';
        appended += std::to_string(values[static_cast<std::size_t>(position - first)]);
    }
    // Inserting after the last piece leaves every piece's start and length unchanged for the
    // replacements below.
    written.insert(static_cast<std::size_t>(last.start + last.length), appended);
    for (int position = std::min(static_cast<int>(list.pieces.size()), first + 3); position >= first; --position) {
        const Span place = list.pieces[static_cast<std::size_t>(position - 1)].whole;
        written.replace(static_cast<std::size_t>(place.start), static_cast<std::size_t>(place.length),
                        std::to_string(values[static_cast<std::size_t>(position - first)]));
    }
    return written;
}

}  // namespace script
