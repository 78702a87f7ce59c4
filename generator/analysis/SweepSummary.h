#pragma once

// What a seed test says about a script: how often it succeeds for each player
// count, how it fails, how much its levels vary and which seeds treat the
// players least evenly.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/SweepRow.h"

namespace analysis {

struct RunKey {
    std::uint32_t seed = 0;
    std::uint8_t requestedPlayers = 0;
    bool operator==(const RunKey&) const = default;
};

struct PlayerCountTally {
    std::uint8_t requestedPlayers = 0;  // 0: the script's choice
    std::uint64_t runs = 0;
    std::uint64_t succeeded = 0;
};

// Runs that failed with the same result text (which names the line).
struct FailureGroup {
    static constexpr std::size_t FirstRunsKept = 5;

    std::string resultText;
    int errorLine = 0;
    std::uint64_t count = 0;
    std::vector<RunKey> firstRuns;  // in seed order, at most FirstRunsKept
};

// Middle value of the sorted values; the lower of the two middle ones for an
// even count, so the median is always a value some run had.
struct Spread {
    double minimum = 0;
    double median = 0;
    double maximum = 0;
};

struct FigureSpread {
    std::string name;  // "Land", as the statistics report words it
    std::string key;   // "land", for machine-readable output
    Spread spread;
};

struct SweepSummary {
    static constexpr std::size_t LeastFairKept = 10;

    std::uint64_t runs = 0;
    std::uint64_t succeeded = 0;
    std::vector<PlayerCountTally> byPlayers;  // in the order the test asked for them
    std::vector<FailureGroup> failures;       // most frequent first
    // Land, islands, highest land, wildies, trees and heads of the succeeded
    // runs; empty when none succeeded.
    std::uint64_t figureRuns = 0;
    std::vector<FigureSpread> figures;
    // The five fairness ratios of the succeeded runs with two sites or more;
    // empty when there are none.
    std::uint64_t fairnessRuns = 0;
    std::vector<FigureSpread> fairness;
    std::vector<SweepRow> leastFair;  // lowest weakest ratio first, a seed once, at most LeastFairKept
};

SweepSummary summarizeSweep(const std::vector<SweepRow>& rows, const std::vector<std::uint8_t>& playerCounts);

}  // namespace analysis
