#pragma once

// A seed test's summary as the tool prints it for --json; the text for people
// is the library's (analysis/SweepText.h), which the page shows too.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/FigureWording.h"
#include "analysis/SeedSweep.h"
#include "analysis/SweepText.h"

namespace cli {

// What was asked, for the heading of every form of the report.
struct SweepHeading {
    std::string script;  // as given on the command line
    analysis::SweepRequest request;
};

// The report's words, shared with the window and the page.
using analysis::playerCountsLabel;
using analysis::playersLabel;
using analysis::runLabel;

nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result);

}  // namespace cli
