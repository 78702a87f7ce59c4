#pragma once

// A seed test's summary as the tool prints it for --json; the text for people
// is the library's (analysis/SweepText.h), which the page shows too.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "RunLabels.h"
#include "analysis/FigureWording.h"
#include "analysis/SeedSweep.h"
#include "analysis/SweepText.h"

namespace cli {

// The report's words, shared with the window and the page.
using analysis::playerCountsLabel;
using analysis::playersLabel;
using analysis::runLabel;
using report::SweepHeading;

nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result);

}  // namespace cli
