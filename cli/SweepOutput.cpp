/*
 * Formats a seed test's result as text for a person and as one JSON object. The text runs from a
 * heading through the success tally, in total and per player count, to failure groups with their
 * first seeds. Columns of minimum, median and maximum follow for the figures and the fairness
 * ratios, then the least fair runs and the timing. The text leaves out each section whose list is
 * empty, while the JSON always has every key.
 */
#include "SweepOutput.h"

#include <cmath>
#include <cstdio>

#include "FairnessOutput.h"

namespace cli {

namespace {

using analysis::wholeNumber;

// Text at or past the width is returned whole, so a long name widens its row rather than being
// cut.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The header puts three right-aligned 8-wide labels after 18 spaces. Each row is 2 spaces, a
// 16-wide name and three 8-wide values, so 2 + 16 = 18 keeps each value under its label.
std::string spreadLines(const std::vector<analysis::FigureSpread>& figures, std::string (*number)(double)) {
    std::string text =
        std::string(18, ' ') + rightAligned("min", 8) + rightAligned("median", 8) + rightAligned("max", 8) + "\n";
    for (const analysis::FigureSpread& figure : figures)
        text += "  " + padded(figure.name, 16) + rightAligned(number(figure.spread.minimum), 8) +
                rightAligned(number(figure.spread.median), 8) + rightAligned(number(figure.spread.maximum), 8) + "\n";
    return text;
}

// Under each figure's key go its min, median and max; runs tells how many runs the spread covers.
nlohmann::json spreadJson(std::uint64_t runs, const std::vector<analysis::FigureSpread>& figures) {
    nlohmann::json spread = {{"runs", runs}};
    for (const analysis::FigureSpread& figure : figures)
        spread[figure.key] = {
            {"min", figure.spread.minimum}, {"median", figure.spread.median}, {"max", figure.spread.maximum}};
    return spread;
}

}  // namespace

std::string sweepText(const SweepHeading& heading, const analysis::SweepResult& result) {
    const analysis::SweepRequest& request = heading.request;
    const analysis::SweepSummary& summary = result.summary;
    std::string text = "Seed test of " + heading.script + ": seeds " + std::to_string(request.firstSeed) + "-" +
                       std::to_string(request.lastSeed) + ", players " + playerCountsLabel(request.playerCounts) +
                       ", " + std::to_string(request.runCount()) + " runs on " + std::to_string(result.threads) +
                       (result.threads == 1 ? " thread\n" : " threads\n");
    // The heading gives the planned run count; after a stop, this line gives the runs actually
    // done.
    if (result.stopped) text += "Stopped after " + std::to_string(summary.runs) + " runs\n";

    text += "Succeeded : " + std::to_string(summary.succeeded) + " of " + std::to_string(summary.runs) + "\n";
    for (const analysis::PlayerCountTally& tally : summary.byPlayers)
        text += "  Players " + playersLabel(tally.requestedPlayers) + " : " + std::to_string(tally.succeeded) + " of " +
                std::to_string(tally.runs) + "\n";

    if (!summary.failures.empty()) {
        // The count of failed runs can exceed the number of groups, which summary.failures.size()
        // gives.
        const std::uint64_t failed = summary.runs - summary.succeeded;
        text += "Failures : " + std::to_string(failed) + " in " + std::to_string(summary.failures.size()) +
                (summary.failures.size() == 1 ? " group\n" : " groups\n");
        for (const analysis::FailureGroup& group : summary.failures) {
            text += "  " + rightAligned(std::to_string(group.count), 6) + " x " + group.resultText + "\n";
            std::string seeds;
            for (const analysis::RunKey& run : group.firstRuns) seeds += (seeds.empty() ? "" : ", ") + runLabel(run);
            // ", ..." marks a group with more runs than the seeds listed.
            text += std::string(11, ' ') + "seeds " + seeds + (group.count > group.firstRuns.size() ? ", ...\n" : "\n");
        }
    }

    if (!summary.figures.empty()) {
        text += "Spread over " + std::to_string(summary.figureRuns) + " succeeded runs:\n";
        text += spreadLines(summary.figures, wholeNumber);
    }
    if (!summary.fairness.empty()) {
        text += "Fairness, weakest / strongest player, over " + std::to_string(summary.fairnessRuns) +
                " runs with two sites or more:\n";
        text += spreadLines(summary.fairness, twoDecimals);
        text += "Least fair:\n";
        for (const analysis::SweepRow& row : summary.leastFair)
            text += "  Seed " + runLabel({row.seed, row.requestedPlayers}) + " : weakest " +
                    twoDecimals(row.fairness->weakest()) + " (" + ratiosText(*row.fairness) + ")\n";
    }

    // snprintf never writes past the 96 bytes; a longer line would be cut.
    char timing[96];
    std::snprintf(timing, sizeof timing, "Time : %.2f s, %.0f runs per second\n", result.elapsedSeconds,
                  result.runsPerSecond());
    return text + timing;
}

nlohmann::json sweepJson(const SweepHeading& heading, const analysis::SweepResult& result) {
    const analysis::SweepRequest& request = heading.request;
    const analysis::SweepSummary& summary = result.summary;

    // Started as JSON arrays so that an empty list prints [] rather than null.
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

    // elapsed_ms rounds to the nearest millisecond, e.g. 1.2346 s gives 1235.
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
