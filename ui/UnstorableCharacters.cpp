/*
 * Finds each character of the editor's text that one byte cannot hold and reports it as a warning.
 * It places the warning by line, column and offset in the script as the run receives it, with CR
 * LF line ends. withUnstorableCharacters merges these into other diagnostics in line and column
 * order.
 */
#include "UnstorableCharacters.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

std::vector<script::Diagnostic> unstorableCharacters(const QTextDocument& document) {
    std::vector<script::Diagnostic> found;
    std::size_t lineStart = 0;  // in the script as the run gets it, with CR LF line ends
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype k = 0; k < text.size(); ++k) {
            // A high surrogate followed by another unit is read together with it as one code point
            // above 0xFFFF.
            const char32_t code = text.at(k).isHighSurrogate() && k + 1 < text.size()
                                      ? QChar::surrogateToUcs4(text.at(k), text.at(k + 1))
                                      : text.at(k).unicode();
            if (code <= 0xFF) continue;
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            script::Diagnostic diagnostic;
            diagnostic.line = block.blockNumber() + 1;
            diagnostic.column = static_cast<int>(k) + 1;
            // Column and length count UTF-16 units, so such a character spans 2.
            diagnostic.length = code > 0xFFFF ? 2 : 1;
            diagnostic.offset = lineStart + static_cast<std::size_t>(k);
            diagnostic.severity = script::Severity::Warning;
            // Saving goes through Latin-1, which gives a ? per UTF-16 unit.
            diagnostic.message = std::string(name) + " is not a single-byte character: it is saved and run as " +
                                 (code > 0xFFFF ? "??" : "?");
            found.push_back(diagnostic);
            // Skips the pair's second unit, already reported.
            if (code > 0xFFFF) ++k;
        }
        lineStart += static_cast<std::size_t>(text.size()) + 2;
    }
    return found;
}

std::vector<script::Diagnostic> withUnstorableCharacters(std::vector<script::Diagnostic> found,
                                                         const QTextDocument& document) {
    std::vector<script::Diagnostic> characters = unstorableCharacters(document);
    if (characters.empty()) return found;
    found.insert(found.end(), characters.begin(), characters.end());
    // stable_sort keeps the incoming order among equal positions, so a character warning follows
    // any diagnostic already at its line and column.
    std::stable_sort(found.begin(), found.end(), [](const script::Diagnostic& a, const script::Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return found;
}
