/*
 * Cuts script text into lines at each CR LF and reads values out of them. A line is normalised
 * (blanks dropped, ASCII letters upper-cased) before isSkipped tests it, while values are cut from
 * the raw text by 1-based column.
 */
#include "script/ScriptLines.h"

namespace script {

std::optional<std::vector<std::string>> cutLines(std::string& script, int maxLines) {
    // The appended CR LF ends an unterminated last line; "abc\r\n" becomes "abc\r\n \r\n", giving
    // lines "abc" and " ".
    script += " \r\n";
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at + 1 < script.size(); ++at) {
        if (script[at] == '\r' && script[at + 1] == '\n') {
            // Tested before the push, so exactly maxLines lines fit and the next CR LF returns
            // nothing.
            if (static_cast<int>(lines.size()) == maxLines) return std::nullopt;
            lines.push_back(script.substr(lineStart, at - lineStart));
            lineStart = at + 2;
            ++at;
        }
    }
    return lines;
}

std::string normaliseLine(const std::string& line) {
    std::string normalised;
    normalised.reserve(line.size());
    for (char c : line) {
        if (c == ' ') continue;
        normalised += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return normalised;
}

// Blanks are already gone, so "/ /" also counts as a comment.
bool isSkipped(const std::string& normalised) { return normalised.empty() || normalised.rfind("//", 0) == 0; }

std::string valueFrom(const std::string& text, int column) {
    const std::size_t start = static_cast<std::size_t>(column - 1);
    return start < text.size() ? text.substr(start) : std::string();
}

// A prefix test only: "ONX" counts as on.
bool flagAt(const std::string& text, int column) { return valueFrom(text, column).rfind("ON", 0) == 0; }

}  // namespace script
