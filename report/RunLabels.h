#pragma once

// How a seed test names what was asked and its runs, in every form of its
// report: the tool's text and JSON, and the HTML page both programs write.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/SeedSweep.h"

namespace report {

// What was asked, for the heading of every form of the report.
struct SweepHeading {
    std::string script;  // the script's name as the designer knows it
    analysis::SweepRequest request;
};

// "12 (players ?)": one run of a seed test.
[[nodiscard]] std::string runLabel(const analysis::RunKey& run);
// "1-4", "?,2": the player counts as asked.
[[nodiscard]] std::string playerCountsLabel(const std::vector<std::uint8_t>& playerCounts);

}  // namespace report
