/*
 * Colours one editor block, taken as one script line, by the same reading the script code gives
 * it. The block's text goes through script::cutScriptLines and only the first line is used. It is
 * then painted as a whole (comment or unknown) or in parts: command letters, keyword, then the
 * value according to the command's value kind. Spans are measured in the normalised line and
 * mapped back to the written text through spanOfNormalised. The formats come from one shared set
 * that formats() builds on its first call.
 */
#include "ScriptHighlighter.h"

#include "script/CommandTable.h"
#include "script/LineLayout.h"
#include "script/ScriptLines.h"

namespace {

// Italic is always set, so a false here turns it off.
QTextCharFormat styled(const QColor& colour, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold) format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

const ScriptHighlighter::Formats& ScriptHighlighter::formats() {
    // A function-local static, built once on the first call and returned afterwards. Its entries
    // follow the order of the Formats members: letters, keyword, number, range, text, comment,
    // unknown.
    static const Formats shared{
        styled(QColor(0, 0, 160), true),   styled(QColor(0, 0, 160)), styled(QColor(0, 110, 110)),
        styled(QColor(130, 0, 130), true), styled(QColor(0, 120, 0)), styled(QColor(120, 120, 120), false, true),
        styled(QColor(190, 0, 0), true),
    };
    return shared;
}

// One block is one script line: the window joins blocks with CR LF.
void ScriptHighlighter::highlightBlock(const QString& text) {
    // toLatin1 turns each UTF-16 unit outside the single-byte page into '?', so byte positions
    // stay equal to positions in `text`.
    const std::vector<script::ScriptLine> cut = script::cutScriptLines(text.toLatin1().toStdString());
    if (cut.empty()) return;
    const script::ScriptLine& line = cut.front();
    const Formats& style = formats();
    // Clips each span to the block's end. With a text of 10 characters and a span starting at 8
    // with length 5, it paints 2; a span starting at or past the end paints nothing.
    const auto paint = [this, &text](script::Span span, const QTextCharFormat& with) {
        const int length = std::min<int>(span.length, static_cast<int>(text.size()) - span.start);
        if (length > 0) setFormat(span.start, length, with);
    };

    // A line that normalises to nothing keeps the default format.
    if (line.normalised.empty()) return;
    if (script::isSkipped(line.normalised)) {
        setFormat(0, static_cast<int>(text.size()), style.comment);
        return;
    }
    const script::Command* command = script::findCommand(line.normalised);
    if (!command) {
        setFormat(0, static_cast<int>(text.size()), style.unknown);
        return;
    }

    // The command letters are the first two normalised characters, or fewer on a shorter line.
    paint(line.spanOfNormalised(0, std::min<std::size_t>(2, line.normalised.size())), style.letters);
    // valueColumn is 1-based: a column of 12 gives index 11.
    const auto valueStart = static_cast<std::size_t>(command->valueColumn - 1);
    if (command->valueInLineAsWritten) {
        // AUTHOR and DESCRIPTION count their column in the line as written.
        const int letterEnd = line.spanOfNormalised(0, 2).start + line.spanOfNormalised(0, 2).length;
        const int valueAt = std::min(command->valueColumn - 1, static_cast<int>(text.size()));
        if (valueAt > letterEnd) setFormat(letterEnd, valueAt - letterEnd, style.keyword);
        if (valueAt < text.size()) setFormat(valueAt, static_cast<int>(text.size()) - valueAt, style.text);
        return;
    }
    // There is no keyword part when the value column falls within the letters.
    if (valueStart > 2) paint(line.spanOfNormalised(2, std::min(valueStart, line.normalised.size())), style.keyword);
    // On a line shorter than the value column this span is empty, so nothing is painted.
    const script::Span value =
        line.spanOfNormalised(std::min(valueStart, line.normalised.size()), line.normalised.size());

    switch (command->valueKind) {
        case script::ValueKind::Text:
        case script::ValueKind::Flag:
            paint(value, style.text);
            break;
        case script::ValueKind::WholeNumber32:
            paint(value, style.number);
            break;
        case script::ValueKind::ParameterList:
            for (const script::ParameterPiece& piece : script::splitParameters(line, command->valueColumn).pieces) {
                if (!piece.rnd) {
                    paint(piece.whole, style.number);
                    continue;
                }
                // The range colour covers the whole piece first; the bounds then overwrite it,
                // because a later setFormat replaces an earlier one.
                paint(piece.whole, style.range);
                paint(piece.lowSpan, style.number);
                paint(piece.highSpan, style.number);
            }
            break;
    }
}
