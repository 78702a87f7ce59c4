#include "level/LevelFiles.h"

namespace files {

std::string headerPathFor(const std::string& levelPath) {
    const std::size_t nameStart =
        levelPath.find_last_of("/\\") == std::string::npos ? 0 : levelPath.find_last_of("/\\") + 1;
    const std::size_t dot = levelPath.find_last_of('.');
    const bool threeCharacterExtension = dot != std::string::npos && dot > nameStart && levelPath.size() - dot - 1 == 3;
    if (threeCharacterExtension) return levelPath.substr(0, dot + 1) + "hdr";
    return levelPath + ".hdr";
}

ScriptBytes scriptFromFileBytes(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, ScriptByteLimit);
    const std::size_t zero = head.find('\0');
    if (zero != std::string_view::npos) return {std::string(head.substr(0, zero)), false};
    // A 0 byte right after the limit ends the text there: nothing was lost.
    const bool truncated = bytes.size() > ScriptByteLimit && bytes[ScriptByteLimit] != '\0';
    return {std::string(head), truncated};
}

// Editors show a CR that no LF follows as a line end too (the window's own
// editor does), so the window and the tool read such a file alike.
std::string withScriptLineEnds(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r') {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            converted += "\r\n";
        } else if (c == '\n') {
            converted += "\r\n";
        } else {
            converted += c;
        }
    }
    return converted;
}

}  // namespace files
