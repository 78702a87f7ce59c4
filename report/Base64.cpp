/*
 * Encodes bytes as padded Base64, turning each three input bytes into four digits.
 */
#include "Base64.h"

namespace report {

std::string base64(const std::string& bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        const auto byte = [&](std::size_t k) { return k < left ? static_cast<unsigned char>(bytes[at + k]) : 0u; };
        const unsigned group = byte(0) << 16 | byte(1) << 8 | byte(2);
        text += Digits[group >> 18 & 63];
        text += Digits[group >> 12 & 63];
        // In a short last group the missing bytes read as 0 and their digits become '='. For
        // example, the single byte "M" gives group 0x4D0000, which yields the digits T and Q
        // followed by "==", so "TQ==".
        text += left > 1 ? Digits[group >> 6 & 63] : '=';
        text += left > 2 ? Digits[group & 63] : '=';
    }
    return text;
}

}  // namespace report
