// The rectangle is found through the command syntax: its four values are the
// parameters that mean x, y, x, y, in that order.

#include "script/LineRectangleSpan.h"

#include <vector>

#include "script/CommandSyntax.h"
#include "script/LineLayout.h"

namespace script {

namespace {

// 0-based position of the first corner value, or nothing.
std::optional<std::size_t> firstCorner(const CommandSyntax& command) {
    const auto parameters = command.parameters;
    constexpr ParameterMeaning corner[] = {ParameterMeaning::X, ParameterMeaning::Y, ParameterMeaning::X,
                                           ParameterMeaning::Y};
    for (std::size_t k = 0; k + 4 <= parameters.size(); ++k) {
        bool match = true;
        for (std::size_t c = 0; c < 4; ++c) match = match && parameters[k + c].meaning == corner[c];
        if (match) return k;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextSpan> rectangleSpanOfLine(std::string_view line) {
    const std::vector<ScriptLine> cut = cutScriptLines(line);
    if (cut.empty()) return std::nullopt;
    const CommandSyntax* command = findCommand(cut.front().normalised);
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
