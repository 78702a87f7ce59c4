#pragma once

// The seed test's arguments as a designer types them: a seed range such as
// 1-1000 (or one seed), and player counts such as 1-4, 1,3 or ?.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct SeedRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;  // included
};

// Nothing, with `error` set, when the text is no range of seeds 0-4294967295.
[[nodiscard]] std::optional<SeedRange> parseSeedRange(const std::string& text, std::string& error);

// Comma-separated counts 0-4, ranges like 1-4 and ? (the script's choice,
// given as 0), in the order written and without repeats.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> parsePlayerList(const std::string& text, std::string& error);

}  // namespace cli
