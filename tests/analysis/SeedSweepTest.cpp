// The seed test: its failure groups on a script whose failing seeds are
// known, the same level bytes as single runs, the same rows and summary
// whatever the number of threads, and the stop flag.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Examples.h"
#include "FickleScript.h"
#include "Generator.h"
#include "analysis/SeedSweep.h"

namespace {

using analysis::RunKey;
using analysis::runSeedSweep;
using analysis::SweepRequest;

// FickleScript over seeds 1 to 20 for player counts 0, 1 and 2 gives 20 × 3 = 60 runs. Only the
// thread count varies between callers.
SweepRequest fickleRequest(int threads) {
    SweepRequest request;
    request.script = FickleScript;
    request.firstSeed = 1;
    request.lastSeed = 20;
    request.playerCounts = {0, 1, 2};
    request.threads = threads;
    return request;
}

TEST(SeedSweep, FailuresAreGroupedByTextAndLineWithTheirFirstSeeds) {
    const analysis::SweepResult result = runSeedSweep(fickleRequest(2));
    const analysis::SweepSummary& summary = result.summary;
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(summary.runs, 60u);
    EXPECT_EQ(summary.succeeded, 40u);

    struct Tally {
        int players;
        std::uint64_t runs, succeeded;
    };
    // Tallies follow the order of playerCounts, and their successes add up to 11 + 19 + 10 = 40.
    const std::vector<Tally> tallies = {{0, 20, 11}, {1, 20, 19}, {2, 20, 10}};
    ASSERT_EQ(summary.byPlayers.size(), tallies.size());
    for (std::size_t k = 0; k < tallies.size(); ++k) {
        EXPECT_EQ(summary.byPlayers[k].requestedPlayers, tallies[k].players);
        EXPECT_EQ(summary.byPlayers[k].runs, tallies[k].runs);
        EXPECT_EQ(summary.byPlayers[k].succeeded, tallies[k].succeeded);
    }

    struct Group {
        std::string text;
        int line;
        std::uint64_t count;
        std::vector<RunKey> firstRuns;
    };
    // firstRuns are RunKeys of seed and requested players, ordered by seed and then by player
    // count. The group of 15 keeps only its first five, while the group of 4 keeps all four.
    const std::vector<Group> groups = {
        {FickleNoLandLine4, 4, 15, {{2, 0}, {2, 2}, {5, 2}, {6, 2}, {9, 0}}},
        {FickleNoLandLine3, 3, 4, {{4, 0}, {8, 0}, {14, 1}, {14, 2}}},
        {FickleFaultLine4, 4, 1, {{13, 0}}},
    };
    ASSERT_EQ(summary.failures.size(), groups.size());
    for (std::size_t k = 0; k < groups.size(); ++k) {
        SCOPED_TRACE(groups[k].text);
        EXPECT_EQ(summary.failures[k].resultText, groups[k].text);
        EXPECT_EQ(summary.failures[k].errorLine, groups[k].line);
        EXPECT_EQ(summary.failures[k].count, groups[k].count);
        EXPECT_EQ(summary.failures[k].firstRuns, groups[k].firstRuns);
    }
}

// Seeds 4294967290 to 4294967295 give 6 seeds × 3 player counts = 18 runs. Counting them against
// runCount shows the sweep stops at the top of the 32-bit range without skipping or repeating a
// run. The player counts are deliberately not in ascending order.
TEST(SeedSweep, EveryRunGivesTheBytesOfASingleRunWithItsSeed) {
    SweepRequest request;
    request.script = exampleScript("archipelago.txt");
    request.firstSeed = 4294967290u;  // up to the last seed there is
    request.lastSeed = 4294967295u;
    request.playerCounts = {4, 0, 1};
    request.threads = 2;

    std::map<std::pair<std::uint32_t, int>, std::pair<std::string, std::string>> swept;
    analysis::SweepControl control;
    // Keyed by seed and player count, so a run reported twice would overwrite its entry, and the
    // size check at 488 would catch any run that is missing.
    control.progress = [&](const analysis::SweepProgress& progress) {
        swept[{progress.row.seed, progress.row.requestedPlayers}] = {progress.result.level, progress.result.header};
    };
    runSeedSweep(request, control);

    ASSERT_EQ(swept.size(), request.runCount());
    for (const auto& [key, bytes] : swept) {
        // Each swept run is generated again on its own with the same seed and player count. Its
        // level and header bytes must match, so a run made inside a threaded sweep equals a single
        // run.
        const GenerationResult single = Generator().generateMap(request.script, static_cast<std::uint8_t>(key.second),
                                                                RunOptions::withSeed(key.first));
        // Comparing with == keeps gtest from printing whole binary levels when they differ; only
        // the seed and player count are shown.
        EXPECT_TRUE(bytes.first == single.level) << "seed " << key.first << " players " << key.second;
        EXPECT_TRUE(bytes.second == single.header) << "seed " << key.first << " players " << key.second;
    }
}

// Everything a row and a summary hold, for comparing whole results.
std::string described(const analysis::SweepRow& row) {
    // Writes every field of a row on one line, so two results can be compared as lists of strings.
    char text[512];
    const MapStatistics& s = row.statistics;
    std::snprintf(text, sizeof text,
                  "%u/%d %d %s L%d land %d islands %d [%d %d %d %d] high %d w %d t %d h %d p %d sites %d", row.seed,
                  row.requestedPlayers, static_cast<int>(row.outcome), row.resultText.c_str(), row.errorLine, s.land,
                  s.islands, s.largestIslands[0], s.largestIslands[1], s.largestIslands[2], s.largestIslands[3],
                  s.highestLand, s.wildies, s.trees, s.heads, s.players, row.sites);
    std::string line = text;
    if (row.fairness) {
        const analysis::FairnessRatios& f = *row.fairness;
        // %.17g prints each double with enough digits to round-trip. Even the last bit of a ratio
        // that differed between thread counts would show up.
        std::snprintf(text, sizeof text, " fair %.17g %.17g %.17g %.17g %.17g", f.islandLand, f.landNearby,
                      f.treesNearby, f.wildiesNearby, f.nearestRival);
        line += text;
    }
    return line;
}

// Flattens a whole result into lines in its stored order: rows, totals, per-player tallies,
// failure groups with their first runs, both lists of spreads, and the least fair rows.
std::vector<std::string> described(const analysis::SweepResult& result) {
    std::vector<std::string> lines;
    for (const analysis::SweepRow& row : result.rows) lines.push_back(described(row));
    const analysis::SweepSummary& summary = result.summary;
    lines.push_back("runs " + std::to_string(summary.runs) + " succeeded " + std::to_string(summary.succeeded));
    for (const auto& tally : summary.byPlayers)
        lines.push_back("players " + std::to_string(tally.requestedPlayers) + ": " + std::to_string(tally.succeeded) +
                        " of " + std::to_string(tally.runs));
    for (const auto& group : summary.failures) {
        std::string line = std::to_string(group.count) + " x " + group.resultText + " first";
        for (const RunKey& run : group.firstRuns)
            line += " " + std::to_string(run.seed) + "/" + std::to_string(run.requestedPlayers);
        lines.push_back(line);
    }
    for (const auto* spreads : {&summary.figures, &summary.fairness})
        for (const auto& figure : *spreads)
            lines.push_back(figure.key + " " + std::to_string(figure.spread.minimum) + " " +
                            std::to_string(figure.spread.median) + " " + std::to_string(figure.spread.maximum));
    for (const auto& row : summary.leastFair) lines.push_back("least fair " + described(row));
    return lines;
}

// Each script runs over 20 seeds × 4 player counts = 80 runs, once with 1 thread and once with 3.
// Rows, their order and the whole summary must come out identical, and each result reports the
// thread count it used.
TEST(SeedSweep, RowsAndSummaryDoNotDependOnTheThreadCount) {
    for (const std::string& script : {exampleScript("archipelago.txt"), std::string(FickleScript)}) {
        SweepRequest request = fickleRequest(1);
        request.script = script;
        request.playerCounts = {0, 2, 3, 4};
        const analysis::SweepResult one = runSeedSweep(request);
        request.threads = 3;
        const analysis::SweepResult three = runSeedSweep(request);
        EXPECT_EQ(one.threads, 1);
        EXPECT_EQ(three.threads, 3);
        EXPECT_EQ(described(one), described(three));
        // Both scripts must produce least fair rows, so the check on repeated seeds below has rows
        // to test.
        EXPECT_FALSE(one.summary.leastFair.empty());
        std::set<std::uint32_t> leastFairSeeds;  // each seed once, though it ran for several player counts
        for (const auto& row : one.summary.leastFair) EXPECT_TRUE(leastFairSeeds.insert(row.seed).second);
    }
}

// The progress count must rise by exactly one per call. Raising the flag at the fifth call ends
// the sweep early, out of 1000 seeds × 3 counts = 3000 runs. Runs already under way may still be
// recorded, so the check uses lastDone rather than 5.
TEST(SeedSweep, AStopEndsTheTestWithTheRunsItFinished) {
    std::atomic<bool> stop{false};
    analysis::SweepControl control;
    control.stop = &stop;
    std::uint64_t lastDone = 0;
    control.progress = [&](const analysis::SweepProgress& progress) {
        EXPECT_EQ(progress.done, lastDone + 1);
        lastDone = progress.done;
        if (progress.done == 5) stop = true;
    };
    SweepRequest request = fickleRequest(2);
    request.script = exampleScript("archipelago.txt");
    request.lastSeed = 1000;
    const analysis::SweepResult result = runSeedSweep(request, control);

    EXPECT_TRUE(result.stopped);
    // The result holds exactly the runs reported through progress, and its summary counts those
    // rows alone.
    EXPECT_EQ(result.rows.size(), lastDone);
    EXPECT_LT(result.rows.size(), request.runCount());
    EXPECT_EQ(result.summary.runs, result.rows.size());
    // On archipelago every run succeeds, so a run cut short by the stop is not kept as a failed
    // row.
    for (const auto& row : result.rows) EXPECT_EQ(row.outcome, RunOutcome::Succeeded);
}

// Refused requests: a first seed above the last, no player counts, a player count of 5, a repeated
// count, and the whole 32-bit seed range. Each must give a problem text, and runSeedSweep must
// throw invalid_argument instead of running.
TEST(SeedSweep, RequestsThatCannotRunAreRefused) {
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::uint8_t>>> requests = {
        {5, 4, {0}}, {1, 1, {}}, {1, 1, {5}}, {1, 1, {2, 2}}, {0, 4294967295u, {0}},
    };
    for (const auto& [first, last, players] : requests) {
        SweepRequest request;
        request.firstSeed = first;
        request.lastSeed = last;
        request.playerCounts = players;
        EXPECT_FALSE(request.problem().empty()) << first << "-" << last;
        EXPECT_THROW(runSeedSweep(request), std::invalid_argument);
    }
}

}  // namespace
