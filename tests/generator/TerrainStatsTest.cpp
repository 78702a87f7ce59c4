// The statistics report: island counting with wrap-around and corner contact,
// the order of sizes, and every line of the text.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PhaseHarness.h"
#include "RunScript.h"
#include "terrain/LandSurvey.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Every cell of the inclusive rectangle, x outer and y inner: block(0, 0, 0, 4) is the 5 cells of
// column 0, and a reversed range gives none.
Cells block(int x1, int y1, int x2, int y2) {
    Cells cells;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) cells.emplace_back(x, y);
    return cells;
}

// Drops each cell the predicate accepts; the lake case is block(40, 40, 44, 44) less (42, 42),
// which leaves 25 - 1 = 24 cells.
Cells without(Cells cells, bool (*removed)(int x, int y)) {
    std::erase_if(cells, [&](const auto& cell) { return removed(cell.first, cell.second); });
    return cells;
}

Cells joined(std::initializer_list<Cells> parts) {
    Cells cells;
    for (const Cells& part : parts) cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

// Expected report text: CRLF after every line, always four island lines with the zeros of sizes
// filling in, and the object and player counters defaulting to 0.
std::string report(int land, int percent, int islands, std::array<int, 4> sizes, int highest, int wildies = 0,
                   int trees = 0, int heads = 0, int players = 0) {
    std::string text = "Land : " + std::to_string(land) + " (" + std::to_string(percent) + "%)\r\n";
    text += "Islands : " + std::to_string(islands) + "\r\n";
    for (int k = 0; k < 4; ++k)
        text += "Island " + std::to_string(k + 1) + " : " + std::to_string(sizes[static_cast<std::size_t>(k)]) + "\r\n";
    text += "Highest Land : " + std::to_string(highest) + "\r\n";
    text += "Wildies : " + std::to_string(wildies) + "\r\nTrees : " + std::to_string(trees) + "\r\n";
    text += "Heads : " + std::to_string(heads) + "\r\nPlayers : " + std::to_string(players) + "\r\n";
    return text;
}

// Puts `land` at `height` on the harness's grid and ends a run with
// statistics on there, as generateMap's script run does; returns the report.
std::string measureOn(PhaseHarness& harness, const Cells& land, int height = 1) {
    // Indexed [x][y]; cells not in the list keep what the harness grid already holds.
    for (const auto& [x, y] : land)
        harness.heights()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = height;
    harness.processScript("STATS=ON");
    // Not fatal, so the caller's comparison of the returned text still runs and reports as well.
    EXPECT_EQ(harness.status().text, "Script Processing OK");
    return harness.state->statsText;
}

std::string measure(const Cells& land, int height = 1) {
    PhaseHarness harness;
    return measureOn(harness, land, height);
}

struct IslandCase {
    const char* name;
    Cells land;
    int islands;
    std::array<int, 4> sizes;
};

TEST(Stats, CountsIslandsOfTouchingCellsAcrossTheEdges) {
    // Cutting column x = 25 from a 10 x 10 block leaves 50 and 40 cells, and cutting row y = 22
    // leaves 20 and 70. The diagonal cut leaves one island of 90 because its two halves touch at
    // corners. The sorted case has sizes 5, 9, 9, 2, 40 and 1.
    const std::vector<IslandCase> cases{
        {"corner contact", {{5, 5}, {6, 6}}, 1, {2, 0, 0, 0}},
        {"one cell apart", {{5, 5}, {7, 5}}, 2, {1, 1, 0, 0}},
        {"row wraps", {{0, 10}, {127, 10}}, 1, {2, 0, 0, 0}},
        {"column wraps", {{10, 0}, {10, 127}}, 1, {2, 0, 0, 0}},
        {"four map corners", {{0, 0}, {127, 0}, {0, 127}, {127, 127}}, 1, {4, 0, 0, 0}},
        {"diagonal across the corner", {{0, 0}, {127, 1}}, 1, {2, 0, 0, 0}},
        {"lake inside",
         without(block(40, 40, 44, 44), [](int x, int y) { return x == 42 && y == 42; }),
         1,
         {24, 0, 0, 0}},
        {"straight channel along a column",
         without(block(20, 20, 29, 29), [](int x, int) { return x == 25; }),
         2,
         {50, 40, 0, 0}},
        {"straight channel along a row",
         without(block(20, 20, 29, 29), [](int, int y) { return y == 22; }),
         2,
         {70, 20, 0, 0}},
        {"diagonal channel",
         without(block(20, 20, 29, 29), [](int x, int y) { return x - 20 == y - 20; }),
         1,
         {90, 0, 0, 0}},
        {"sizes sorted, largest first",
         joined({block(0, 0, 0, 4), block(10, 0, 10, 8), block(20, 0, 20, 8), block(30, 0, 30, 1), block(40, 0, 47, 4),
                 block(60, 0, 60, 0)}),
         6,
         {40, 9, 9, 5}},
    };
    for (const IslandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = measure(c.land);
        // The percentage uses integer division, so 90 * 100 / 16000 = 0; every case is at height
        // 1, so the highest land is 1.
        EXPECT_EQ(text, report(static_cast<int>(c.land.size()), static_cast<int>(c.land.size()) * 100 / 16000,
                               c.islands, c.sizes, 1));
    }
}

TEST(Stats, NoLandReportsZerosEverywhere) { EXPECT_EQ(measure({}), report(0, 0, 0, {0, 0, 0, 0}, 0)); }

// A height of -5 is not land, and the highest land does not drop below 0.
TEST(Stats, NegativeHeightsAreNotLand) { EXPECT_EQ(measure(block(0, 0, 9, 9), -5), report(0, 0, 0, {0, 0, 0, 0}, 0)); }

TEST(Stats, PercentageDividesBy16000AndTruncates) {
    // 16384 * 100 / 16000 = 102.4, which truncates to 102, so the percentage can pass 100.
    EXPECT_EQ(measure(block(0, 0, 127, 127), 300), report(16384, 102, 1, {16384, 0, 0, 0}, 300));
    Cells land = block(0, 0, 62, 127);  // 8064 cells
    // Keeps the first 8000 cells, and 8000 * 100 / 16000 is exactly 50; the 19 characters compared
    // are the whole first line with its CRLF.
    land.resize(8000);
    EXPECT_EQ(measure(land).substr(0, 19), "Land : 8000 (50%)\r\n");
}

TEST(Stats, ReportsTheHighestLandAndTheCounters) {
    PhaseHarness harness(4);
    // These appear as the Wildies, Trees and Heads lines, and the 4 given to the harness appears
    // as Players.
    harness.counts() = {11, 22, 3};
    auto& grid = harness.heights();
    grid[3][3] = 7;
    grid[90][90] = 412;
    grid[91][90] = 12;
    // (90, 90) and (91, 90) touch and form the island of 2, (3, 3) stands alone, and 412 is the
    // highest land.
    EXPECT_EQ(measureOn(harness, {}), report(3, 0, 2, {2, 1, 0, 0}, 412, 11, 22, 3, 4));
}

TEST(Stats, EqualSizesKeepTheOrderOfTheirFirstCell) {
    // Scan order is row by row: the island at y = 1 comes first, then y = 5, then y = 9.
    PhaseHarness harness;
    const Cells land = joined({block(50, 1, 52, 1), block(10, 5, 14, 5), block(0, 9, 2, 9)});
    measureOn(harness, land);
    ASSERT_TRUE(harness.state->survey);
    // Sizes 3, 5 and 3 in scan order come out as 5, 3, 3.
    EXPECT_EQ(harness.state->survey->largestIslands, (std::array<std::int16_t, 4>{5, 3, 3, 0}));

    // Which of the two islands of 3 comes first shows only in the survey's own table.
    const auto labels = std::make_unique<terrain::LabelCells>();
    const auto table = std::make_unique<terrain::IslandRows>();
    std::int16_t islandCount = 0;
    std::int32_t landCount = 0;
    std::int16_t highestLand = 0;
    terrain::IslandSurvey survey{*labels, *table, islandCount, landCount, highestLand};
    harness.algorithms->surveyIslands(harness.heights(), survey, [] {});
    ASSERT_EQ(islandCount, 3);
    // Row 0 is no island; from row 1 on, column 0 holds a label and column 1 a size.
    EXPECT_EQ((*table)[1][1], 5);
    EXPECT_EQ((*table)[2][1], 3);
    EXPECT_EQ((*table)[3][1], 3);
    EXPECT_LT((*table)[2][0], (*table)[3][0]);  // the y = 1 island before the y = 9 one
}

TEST(Stats, MakesOneProgressStepPerRow) {
    PhaseHarness harness;
    measureOn(harness, block(0, 0, 5, 5));
    EXPECT_EQ(harness.steps(), 1 + 128);  // the script's own step, then one per row
    EXPECT_EQ(harness.progress.text(), "Processing Script\r\nCalculating Stats\r\n");
}

TEST(StatsScript, StatsOnReportsTheFinishedMap) {
    const ScriptRun run = runScript(crlf({"STATS=ON", "ISLAND=2,2,0,7,10,10,19,19", "ISLAND=1,2,0,9,0,127,0,127"}));
    ASSERT_EQ(run.result, "Script Processing OK");
    // 101 land cells give 101 * 100 / 16000 = 0%.
    EXPECT_EQ(run.stats, report(101, 0, 2, {100, 1, 0, 0}, 9));
}

}  // namespace
