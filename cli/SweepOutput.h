#pragma once

// A seed test's summary as the tool prints it: text for people, one object
// for --json with the same content.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "RunLabels.h"
#include "analysis/FigureWording.h"
#include "analysis/SeedSweep.h"

namespace cli {

using analysis::playersLabel;  // shared with the window
using report::playerCountsLabel;
using report::runLabel;
using report::SweepHeading;

std::string sweepText(const SweepHeading& heading, const analysis::SweepResult& result);
nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result);

}  // namespace cli
