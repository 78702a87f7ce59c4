#pragma once

// The parameter table of a script line: up to twelve comma-separated values,
// each a plain value or a range written RND(low-high).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "RandomSource.h"
#include "ScriptStatus.h"

namespace script {

class ParameterTable {
public:
    static constexpr int MaxParameters = 12;

    // Fills the table from a line's value. More than twelve values, or an RND
    // without its dash, sets the status text; the former also faults.
    void parseParameters(const std::string& value, ScriptStatus& status);

    // Parameter k (1-based) drawn from its range, converted on first use.
    std::int16_t DrawParameter(int k, RandomSource& random);
    // The low bound only: counts of islands, passes and objects.
    std::int16_t CountParameter(int k) const;
    // The low bound as a real number: densities.
    float RealParameter(int k) const;

    // The texts as parsed, for tests and the checker's agreement.
    const std::string& lowText(int k) const { return entries_[static_cast<std::size_t>(k)].low; }
    const std::string& highText(int k) const { return entries_[static_cast<std::size_t>(k)].high; }

private:
    struct Entry {
        std::string low;
        std::string high;
        // Whole-number forms, converted on the first draw: searches draw the
        // same parameters up to millions of times.
        std::optional<std::int16_t> lowValue;
        std::optional<std::int16_t> highValue;
    };
    std::array<Entry, MaxParameters + 1> entries_{};  // 1..12 used
};

}  // namespace script
