// The rectangle is found through the command's row: its rule names the four
// corner values, which stand one after the other.

#include "script/LineRectangleSpan.h"

#include <vector>

#include "script/CommandTable.h"
#include "script/LineLayout.h"

namespace script {

namespace {

// 0-based position of the first corner value, from the command's rectangle rule.
std::optional<std::size_t> firstCorner(const Command& command) {
    if (!command.rectangle) return std::nullopt;
    return static_cast<std::size_t>(command.rectangle->corners.xMin.position - 1);
}

}  // namespace

std::optional<TextSpan> rectangleSpanOfLine(std::string_view line) {
    const std::vector<ScriptLine> cut = cutScriptLines(line);
    if (cut.empty()) return std::nullopt;
    const Command* command = findCommand(cut.front().normalised);
    if (!command || command->valueKind != ValueKind::ParameterList) return std::nullopt;
    const std::optional<std::size_t> first = firstCorner(*command);
    if (!first) return std::nullopt;

    const ParameterList list = splitParameters(cut.front(), command->valueColumn);
    if (list.pieces.size() < *first + 4) return std::nullopt;
    const Span from = list.pieces[*first].whole;
    const Span to = list.pieces[*first + 3].whole;
    return TextSpan{from.start, to.start + to.length};
}

}  // namespace script
