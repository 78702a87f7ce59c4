#pragma once

// What a seed test's report names in its heading, in every form of the
// report: the tool's text and JSON, and the HTML page both programs write.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/SeedSweep.h"
#include "analysis/SweepText.h"

namespace report {

// What was asked, for the heading of every form of the report.
struct SweepHeading {
    std::string script;  // the script's name as the designer knows it
    analysis::SweepRequest request;
};

// The run labels themselves come from analysis/SweepText.h, shared with the page.
using analysis::playerCountsLabel;
using analysis::runLabel;

}  // namespace report
