/*
 * Parses the seed test's range and its player-count list. Both split an item at its first dash, so
 * a single number is a range of one. On any bad item both set error and return nothing.
 */
#include "SweepArguments.h"

#include <algorithm>

#include "WholeNumber.h"

namespace cli {

namespace {

// "a-b" split at its dash, or "a" as a range of one.
std::pair<std::string, std::string> rangeEnds(const std::string& text) {
    // Only the first dash splits; the text after it is left whole for the caller to parse.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return {text, text};
    return {text.substr(0, dash), text.substr(dash + 1)};
}

}  // namespace

// e.g. "7" gives 7-7, and "10-1" is refused as backwards; both ends are bounded by UINT32_MAX.
std::optional<SeedRange> parseSeedRange(const std::string& text, std::string& error) {
    const auto [low, high] = rangeEnds(text);
    const auto first = parseWholeNumber(low, UINT32_MAX);
    const auto last = parseWholeNumber(high, UINT32_MAX);
    if (!first || !last) {
        error = "\"" + text + "\" is not a seed range such as 1-1000 (seeds are 0-4294967295)";
        return std::nullopt;
    }
    if (*first > *last) {
        error = "seed range " + text + " runs backwards";
        return std::nullopt;
    }
    return SeedRange{static_cast<std::uint32_t>(*first), static_cast<std::uint32_t>(*last)};
}

std::optional<std::vector<std::uint8_t>> parsePlayerList(const std::string& text, std::string& error) {
    std::vector<std::uint8_t> counts;
    std::size_t start = 0;
    // <= rather than <, so a trailing empty item, as in "1,", is still read and checked.
    while (start <= text.size()) {
        // With no comma left the item runs to the text's end, and start then passes the size,
        // which ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        std::optional<std::uint64_t> low, high;
        if (item == "?") {
            low = high = 0;
        } else {
            const auto [from, to] = rangeEnds(item);
            low = parseWholeNumber(from, 4);
            high = parseWholeNumber(to, 4);
        }
        if (!low || !high || *low > *high) {
            error = "\"" + text + "\" is not a list of player counts 0-4 such as 2, 1-4, 1,3 or ?";
            return std::nullopt;
        }
        // Each count is added once, at its first place: "3,1-4" gives 3,1,2,4. high is at most 4,
        // so the loop cannot overflow.
        for (std::uint64_t players = *low; players <= *high; ++players)
            if (std::find(counts.begin(), counts.end(), players) == counts.end())
                counts.push_back(static_cast<std::uint8_t>(players));
    }
    return counts;
}

}  // namespace cli
