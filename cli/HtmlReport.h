#pragma once

// The seed test as one self-contained HTML page (--report): the summary, the
// failure groups, the spreads and a sheet of small previews, failed and least
// fair runs first. Pictures are embedded as data: URIs, so the page can be
// mailed or published as a single file.

#include <cstddef>
#include <string>
#include <vector>

#include "SweepOutput.h"
#include "analysis/SeedSweep.h"

namespace cli {

struct PicturedRun {
    enum class Reason { Failed, LeastFair, Sample };

    analysis::SweepRow row;
    Reason reason = Reason::Sample;
    std::string png;  // the run's preview; empty in a build without the preview
};

// The runs the sheet shows, at most `limit`: the first runs of each failure
// group in turn, then the least fair runs, then further runs in seed order.
std::vector<PicturedRun> runsToPicture(const analysis::SweepResult& result, std::size_t limit);

std::string htmlReport(const SweepHeading& heading, const analysis::SweepResult& result,
                       const std::vector<PicturedRun>& pictures);

}  // namespace cli
