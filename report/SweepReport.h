#pragma once

// A seed test as one self-contained HTML page: the summary, the failure
// groups, the spreads and a sheet of small previews, failed and least fair
// runs first. Pictures are embedded as data: URIs, so the page can be mailed
// or published as a single file. The tool's --report and the window's Save
// Report write it alike.

#include <string>
#include <vector>

#include "ReportPictures.h"
#include "RunLabels.h"
#include "analysis/SeedSweep.h"

namespace report {

[[nodiscard]] std::string htmlReport(const SweepHeading& heading, const analysis::SweepResult& result,
                                     const std::vector<PicturedRun>& pictures);

// The page with the previews of picturedRuns().
[[nodiscard]] std::string sweepReport(const SweepHeading& heading, const analysis::SweepResult& result);

}  // namespace report
