// The seed test's report as the tool prints it and the page shows it, from a
// summary made by hand, line for line.

#include <gtest/gtest.h>

#include <string>

#include "analysis/SweepText.h"

namespace {

analysis::SweepResult handMadeResult() {
    analysis::SweepResult result;
    analysis::SweepSummary& summary = result.summary;
    summary.runs = 12;
    summary.succeeded = 9;
    summary.byPlayers = {{0, 6, 5}, {2, 6, 4}};
    summary.failures = {{"Insufficient land for SOR! Error on Line 4 - RSITE=0,3,8,0,0,9,9", 4, 3, {{3, 0}, {7, 2}}}};
    summary.figureRuns = 9;
    summary.figures = {{"Land", "land", {1200, 1500.4, 2000}}};
    summary.fairnessRuns = 4;
    summary.fairness = {{"Island land", "island_land", {0.5, 0.75, 1}}};
    analysis::SweepRow leastFair;
    leastFair.seed = 8;
    leastFair.requestedPlayers = 2;
    leastFair.fairness = analysis::FairnessRatios{0.5, 0.6, 0.7, 0.8, 0.9};
    summary.leastFair = {leastFair};
    result.threads = 2;
    result.elapsedSeconds = 1.5;
    return result;
}

TEST(SweepText, ReadsAsTheToolPrintsIt) {
    analysis::SweepRequest request;
    request.firstSeed = 1;
    request.lastSeed = 6;
    request.playerCounts = {0, 2};
    const std::string summary =
        "Succeeded : 9 of 12\n"
        "  Players ? : 5 of 6\n"
        "  Players 2 : 4 of 6\n"
        "Failures : 3 in 1 group\n"
        "       3 x Insufficient land for SOR! Error on Line 4 - RSITE=0,3,8,0,0,9,9\n"
        "           seeds 3 (players ?), 7 (players 2), ...\n"
        "Spread over 9 succeeded runs:\n"
        "                       min  median     max\n"
        "  Land                1200    1500    2000\n"
        "Fairness, weakest / strongest player, over 4 runs with two sites or more:\n"
        "                       min  median     max\n"
        "  Island land         0.50    0.75    1.00\n"
        "Least fair:\n"
        "  Seed 8 (players 2) : weakest 0.50 (island 0.50, land 0.60, trees 0.70, wildies 0.80, nearest rival 0.90)\n";
    analysis::SweepResult result = handMadeResult();
    EXPECT_EQ(analysis::sweepSummaryText(result.summary), summary);
    // The heading takes the seeds and player counts from the request, and the thread count and
    // time from the result.
    EXPECT_EQ(analysis::sweepText("my.txt", request, result),
              "Seed test of my.txt: seeds 1-6, players ?,2, 12 runs on 2 threads\n" + summary +
                  "Time : 1.50 s, 8 runs per second\n");
    // With stopped set, a "Stopped after" line using the summary's 12 runs goes under the heading.
    // One thread is written in the singular.
    result.stopped = true;
    result.threads = 1;
    EXPECT_EQ(analysis::sweepText("my.txt", request, result),
              "Seed test of my.txt: seeds 1-6, players ?,2, 12 runs on 1 thread\nStopped after 12 runs\n" + summary +
                  "Time : 1.50 s, 8 runs per second\n");
}

// Counts in ascending steps of one collapse into a range, such as 1-4. A 0 is written as "?" and
// stands apart from the range that follows it. Counts out of order are listed as given, so 3, 1
// stays "3,1".
TEST(SweepText, LabelsOfPlayerCounts) {
    EXPECT_EQ(analysis::playerCountsLabel({1, 2, 3, 4}), "1-4");
    EXPECT_EQ(analysis::playerCountsLabel({0, 1, 2}), "?,1-2");
    EXPECT_EQ(analysis::playerCountsLabel({3, 1}), "3,1");
    EXPECT_EQ(analysis::runLabel({12, 0}), "12 (players ?)");
}

}  // namespace
