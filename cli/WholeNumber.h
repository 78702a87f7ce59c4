#pragma once

// The tool's numbers on the command line: whole and decimal, nothing before
// or after them, so that "12abc" and "-1" are refused rather than read in part.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace cli {

[[nodiscard]] inline std::optional<std::uint64_t> parseWholeNumber(const std::string& text, std::uint64_t maximum) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value > maximum) return std::nullopt;
    return value;
}

}  // namespace cli
