#pragma once

// A seed test's summary in the words the tool prints after --seeds; the page
// shows the same text.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/SeedSweep.h"

namespace analysis {

// "12 (players ?)": one run of a seed test.
std::string runLabel(const RunKey& run);
// "1-4", "?,2": the player counts as asked.
std::string playerCountsLabel(const std::vector<std::uint8_t>& playerCounts);

// The successes per player count, the failure groups, the spreads and the
// least fair runs.
std::string sweepSummaryText(const SweepSummary& summary);

// The whole report: a heading naming `scriptName` and what was asked, a word
// when the test was stopped, the summary and the time. `result.rows` is not
// read: a page merges its workers' summaries without them.
std::string sweepText(const std::string& scriptName, const SweepRequest& request, const SweepResult& result);

}  // namespace analysis
