/*
 * Turns a seed test's request, result and summary into the report text: a heading, a line when the
 * run was stopped, successes per player count, failure groups with their first runs,
 * min/median/max tables, the least fair runs and the timing. Columns are aligned with spaces, and
 * every line ends in a single newline.
 */
#include "analysis/SweepText.h"

#include <cstdio>

#include "analysis/FigureWording.h"

namespace analysis {

namespace {

// Neither padding helper ever shortens text; a text wider than the width pushes the later columns
// to the right.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string spreadLines(const std::vector<FigureSpread>& figures, std::string (*number)(double)) {
    // Eighteen spaces match the two-space indent plus the 16-wide name, so min, median and max sit
    // over their 8-wide columns; number formats each value.
    std::string text =
        std::string(18, ' ') + rightAligned("min", 8) + rightAligned("median", 8) + rightAligned("max", 8) + "\n";
    for (const FigureSpread& figure : figures)
        text += "  " + padded(figure.name, 16) + rightAligned(number(figure.spread.minimum), 8) +
                rightAligned(number(figure.spread.median), 8) + rightAligned(number(figure.spread.maximum), 8) + "\n";
    return text;
}

}  // namespace

std::string runLabel(const RunKey& run) {
    return std::to_string(run.seed) + " (players " + playersLabel(run.requestedPlayers) + ")";
}

std::string playerCountsLabel(const std::vector<std::uint8_t>& playerCounts) {
    std::string label;
    for (std::size_t k = 0; k < playerCounts.size();) {
        // Ranges only climb by one and never start at 0: {1,2,3,4} gives playersLabel(1) then
        // "-4", and {3,4,1} gives "3-4," then the label of 1.
        std::size_t end = k;  // a run of consecutive counts is written as a range
        while (end + 1 < playerCounts.size() && playerCounts[k] != 0 && playerCounts[end + 1] == playerCounts[end] + 1)
            ++end;
        if (!label.empty()) label += ",";
        label += playersLabel(playerCounts[k]);
        if (end > k) {
            label += '-';
            label += std::to_string(playerCounts[end]);
        }
        k = end + 1;
    }
    return label;
}

std::string sweepSummaryText(const SweepSummary& summary) {
    std::string text =
        "Succeeded : " + std::to_string(summary.succeeded) + " of " + std::to_string(summary.runs) + "\n";
    for (const PlayerCountTally& tally : summary.byPlayers)
        text += "  Players " + playersLabel(tally.requestedPlayers) + " : " + std::to_string(tally.succeeded) + " of " +
                std::to_string(tally.runs) + "\n";

    if (!summary.failures.empty()) {
        // Every row that did not succeed belongs to some group, so this is the total of the group
        // counts.
        const std::uint64_t failed = summary.runs - summary.succeeded;
        text += "Failures : " + std::to_string(failed) + " in " + std::to_string(summary.failures.size()) +
                (summary.failures.size() == 1 ? " group\n" : " groups\n");
        for (const FailureGroup& group : summary.failures) {
            text += "  " + rightAligned(std::to_string(group.count), 6) + " x " + group.resultText + "\n";
            std::string seeds;
            for (const RunKey& run : group.firstRuns) seeds += (seeds.empty() ? "" : ", ") + runLabel(run);
            // Eleven spaces line up under the result text: two of indent, six of count and three
            // for " x ". The ", ..." marks a group with more runs than were kept as first runs.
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
        // Every least fair row was rated, so fairness is set here.
        for (const SweepRow& row : summary.leastFair)
            text += "  Seed " + runLabel({row.seed, row.requestedPlayers}) + " : weakest " +
                    twoDecimals(row.fairness->weakest()) + " (" + ratiosText(*row.fairness) + ")\n";
    }

    return text;
}

std::string sweepText(const std::string& scriptName, const SweepRequest& request, const SweepResult& result) {
    const SweepSummary& summary = result.summary;
    // The heading's run count comes from the request, so it gives the runs asked for, while the
    // stop line below gives those that finished.
    std::string text = "Seed test of " + scriptName + ": seeds " + std::to_string(request.firstSeed) + "-" +
                       std::to_string(request.lastSeed) + ", players " + playerCountsLabel(request.playerCounts) +
                       ", " + std::to_string(request.runCount()) + " runs on " + std::to_string(result.threads) +
                       (result.threads == 1 ? " thread\n" : " threads\n");
    if (result.stopped) text += "Stopped after " + std::to_string(summary.runs) + " runs\n";
    text += sweepSummaryText(summary);

    // Computed from summary.runs, because this report does not read result.rows, which
    // runsPerSecond() counts.
    const double runsPerSecond =
        result.elapsedSeconds > 0 ? static_cast<double>(summary.runs) / result.elapsedSeconds : 0;
    char timing[96];
    std::snprintf(timing, sizeof timing, "Time : %.2f s, %.0f runs per second\n", result.elapsedSeconds, runsPerSecond);
    return text + timing;
}

}  // namespace analysis
