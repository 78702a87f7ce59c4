#include "SweepOutput.h"

#include <cmath>
#include <cstdio>

#include "FairnessOutput.h"

namespace cli {

namespace {

nlohmann::json spreadJson(std::uint64_t runs, const std::vector<analysis::FigureSpread>& figures) {
    nlohmann::json spread = {{"runs", runs}};
    for (const analysis::FigureSpread& figure : figures)
        spread[figure.key] = {
            {"min", figure.spread.minimum}, {"median", figure.spread.median}, {"max", figure.spread.maximum}};
    return spread;
}

}  // namespace

nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result) {
    const analysis::SweepRequest& request = heading.request;
    const analysis::SweepSummary& summary = result.summary;

    nlohmann::json byPlayers = nlohmann::json::array();
    for (const analysis::PlayerCountTally& tally : summary.byPlayers)
        byPlayers.push_back(
            {{"players", tally.requestedPlayers}, {"runs", tally.runs}, {"succeeded", tally.succeeded}});

    nlohmann::json failures = nlohmann::json::array();
    for (const analysis::FailureGroup& group : summary.failures) {
        nlohmann::json firstRuns = nlohmann::json::array();
        for (const analysis::RunKey& run : group.firstRuns)
            firstRuns.push_back({{"seed", run.seed}, {"players", run.requestedPlayers}});
        failures.push_back({{"result", group.resultText},
                            {"line", group.errorLine},
                            {"count", group.count},
                            {"first_runs", firstRuns}});
    }

    nlohmann::json leastFair = nlohmann::json::array();
    for (const analysis::SweepRow& row : summary.leastFair)
        leastFair.push_back(
            {{"seed", row.seed}, {"players", row.requestedPlayers}, {"ratios", ratiosJson(*row.fairness)}});

    return {
        {"script", heading.script},
        {"first_seed", request.firstSeed},
        {"last_seed", request.lastSeed},
        {"player_counts", request.playerCounts},
        {"threads", result.threads},
        {"runs", summary.runs},
        {"succeeded", summary.succeeded},
        {"stopped", result.stopped},
        {"by_players", byPlayers},
        {"failures", failures},
        {"spread", spreadJson(summary.figureRuns, summary.figures)},
        {"fairness", spreadJson(summary.fairnessRuns, summary.fairness)},
        {"fairness_radius", request.fairnessRadius},
        {"least_fair", leastFair},
        {"elapsed_ms", std::llround(result.elapsedSeconds * 1000)},
        {"runs_per_second", result.runsPerSecond()},
    };
}

}  // namespace cli
