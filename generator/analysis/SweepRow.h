#pragma once

// One run of a seed test, kept small: a test of a million runs holds a
// million of these, and no level bytes.

#include <cstdint>
#include <optional>
#include <string>

#include "GenerationResult.h"
#include "analysis/Fairness.h"

namespace analysis {

struct SweepRow {
    std::uint32_t seed = 0;
    std::uint8_t requestedPlayers = 0;           // as the test asked: 0 lets the script's PLAYERS line choose
    RunOutcome outcome = RunOutcome::Succeeded;  // a stopped run leaves no row
    std::string resultText;
    int errorLine = 0;                       // 0 when none
    MapStatistics statistics;                // players: the count at the end of the run
    int sites = 0;                           // player sites in the level
    std::optional<FairnessRatios> fairness;  // succeeded runs with two sites or more

    bool succeeded() const { return outcome == RunOutcome::Succeeded; }
};

}  // namespace analysis
