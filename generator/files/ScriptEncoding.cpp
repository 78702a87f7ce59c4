#include "files/ScriptEncoding.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace files {

namespace {

// Wide text starts with letters whose other bytes are 0: the first bytes
// tell it, before any letter outside ASCII could blur the pattern.
constexpr std::size_t PatternBytes = 64;

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// Whether, in the first bytes, every byte except those at `kept` (a position
// modulo `width`) is 0, and the first character is whole and not 0.
bool widePattern(std::string_view bytes, std::size_t width, std::size_t kept) {
    const std::size_t length = std::min(bytes.size(), PatternBytes);
    if (length < width || bytes[kept] == '\0') return false;
    for (std::size_t index = 0; index < length; ++index)
        if (index % width != kept && bytes[index] != '\0') return false;
    return true;
}

std::optional<std::string> encodingOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\xFF\xFE\0\0"sv) || startsWith(bytes, "\0\0\xFE\xFF"sv)) return "a UTF-32 byte order mark";
    if (startsWith(bytes, "\xFF\xFE"sv) || startsWith(bytes, "\xFE\xFF"sv)) return "a UTF-16 byte order mark";
    if (widePattern(bytes, 4, 0) || widePattern(bytes, 4, 3)) return "UTF-32 text";
    if (widePattern(bytes, 2, 0) || widePattern(bytes, 2, 1)) return "UTF-16 text";
    return std::nullopt;
}

bool isText(unsigned char byte) {
    constexpr unsigned char EndOfFileMark = 0x1A;
    if (byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r' || byte == EndOfFileMark)
        return true;
    return byte >= 0x20 && byte != 0x7F;
}

std::string byteName(unsigned char byte) {
    if (byte == 0) return "a 0 byte";
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%02X", byte);
    return std::string("the control byte ") + hex.data();
}

NotText at(std::string_view bytes, std::size_t offset, std::string what, std::string meaning) {
    NotText found;
    found.offset = offset;
    found.what = std::move(what);
    found.meaning = std::move(meaning);
    for (std::size_t index = 0; index < offset; ++index) {
        const char byte = bytes[index];
        const bool endsLine = byte == '\n' || (byte == '\r' && (index + 1 >= bytes.size() || bytes[index + 1] != '\n'));
        if (endsLine) {
            ++found.line;
            found.column = 1;
        } else if (byte != '\r') {
            ++found.column;
        }
    }
    return found;
}

}  // namespace

std::string NotText::describe() const {
    return what + " at offset " + std::to_string(offset) + (meaning.empty() ? "" : "; " + meaning);
}

std::optional<NotText> findNotText(std::string_view bytes) {
    if (std::optional<std::string> encoding = encodingOf(bytes)) {
        // A byte order mark is the first byte that says so; a pattern, its first 0 byte.
        const bool marked =
            static_cast<unsigned char>(bytes[0]) >= 0xFE || bytes.substr(0, 2) == std::string_view("\0\0", 2);
        return at(bytes, marked ? 0 : bytes.find('\0'), std::move(*encoding), "a script is 8-bit text");
    }
    const auto found =
        std::find_if(bytes.begin(), bytes.end(), [](char byte) { return !isText(static_cast<unsigned char>(byte)); });
    if (found == bytes.end()) return std::nullopt;
    const auto offset = static_cast<std::size_t>(found - bytes.begin());
    const auto byte = static_cast<unsigned char>(*found);
    return at(bytes, offset, byteName(byte), byte == 0 ? "the script is read only up to it" : "");
}

}  // namespace files
