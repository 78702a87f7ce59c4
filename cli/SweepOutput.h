#pragma once

// A seed test's summary as the tool prints it: text for people, one object
// for --json with the same content.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/FigureWording.h"
#include "analysis/SeedSweep.h"

namespace cli {

// What was asked, for the heading of every form of the report.
struct SweepHeading {
    std::string script;  // as given on the command line
    analysis::SweepRequest request;
};

using analysis::playersLabel;  // shared with the window
// "12 (players ?)": one run of a seed test.
std::string runLabel(const analysis::RunKey& run);
// "1-4", "?,2": the player counts as asked.
std::string playerCountsLabel(const std::vector<std::uint8_t>& playerCounts);

std::string sweepText(const SweepHeading& heading, const analysis::SweepResult& result);
nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result);

}  // namespace cli
