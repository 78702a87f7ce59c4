#pragma once

// The runs a seed test's page shows as small previews, and their pictures:
// failed runs first, then the least fair, then others in seed order.

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/SeedSweep.h"

namespace report {

struct PicturedRun {
    enum class Reason { Failed, LeastFair, Sample };

    analysis::SweepRow row;
    Reason reason = Reason::Sample;
    std::string png;  // the run's preview; empty when it could not be encoded
};

// The runs the sheet shows, at most `limit`: the first runs of each failure
// group in turn, then the least fair runs, then further runs in seed order.
[[nodiscard]] std::vector<PicturedRun> runsToPicture(const analysis::SweepResult& result, std::size_t limit);

// The runs of a page, each with its preview: every one is run again from its
// seed rather than every level of the test being kept in memory.
[[nodiscard]] std::vector<PicturedRun> picturedRuns(const analysis::SweepRequest& request,
                                                    const analysis::SweepResult& result);

}  // namespace report
