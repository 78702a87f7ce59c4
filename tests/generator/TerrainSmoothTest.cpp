// Land smoothing: in place in scan order, wrapped neighbours, sea untouched,
// 16-bit sums, one progress step per call.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PhaseHarness.h"
#include "RunScript.h"
#include "terrain/SmoothLand.h"

namespace {

class SmoothTest : public ::testing::Test {
protected:
    terrain::HeightCells& grid() { return harness.heights(); }
    void fill(int height) {
        for (auto& column : grid()) column.fill(height);
    }
    void smooth(std::int16_t passes = 1) { terrain::smoothLand(harness.heights(), harness.progress, passes); }

    PhaseHarness harness;
};

TEST_F(SmoothTest, LoneCellVanishes) {
    grid()[40][40] = 8;
    smooth();
    EXPECT_EQ(grid()[40][40], 0);
}

// Each cell sees the new values of its west column and north neighbour: the
// centre gets 44 / 8, where averaging the old grid would give 64 / 8.
TEST_F(SmoothTest, BlockIsSmoothedInPlaceInScanOrder) {
    for (int x = 10; x <= 12; ++x)
        for (int y = 10; y <= 12; ++y) grid()[x][y] = 8;
    smooth();
    const int expected[3][3] = {{3, 4, 2}, {3, 5, 3}, {2, 2, 1}};  // [x - 10][y - 10]
    for (int x = 10; x <= 12; ++x)
        for (int y = 10; y <= 12; ++y) EXPECT_EQ(grid()[x][y], expected[x - 10][y - 10]) << x << "," << y;
    EXPECT_EQ(grid()[9][10], 0);
    EXPECT_EQ(grid()[13][13], 0);
}

TEST_F(SmoothTest, UniformLandKeepsItsHeight) {
    for (const int height : {1, 100, 4095, -4096}) {
        fill(height);
        smooth();
        for (const auto& column : grid())
            for (const std::int32_t cell : column) ASSERT_EQ(cell, height);
    }
}

TEST_F(SmoothTest, SeaNeverChanges) {
    for (int x = 4; x <= 6; ++x)
        for (int y = 4; y <= 6; ++y) grid()[x][y] = 200;
    grid()[5][5] = 0;
    smooth();
    EXPECT_EQ(grid()[5][5], 0);
    EXPECT_EQ(grid()[3][5], 0);
}

// Columns 127 and 0 are land: column 0 comes first and sees the unsmoothed
// column 127, which comes last and sees the smoothed column 0.
TEST_F(SmoothTest, ColumnSeamWrapsWithReversedOrder) {
    for (int y = 0; y < 128; ++y) grid()[127][y] = grid()[0][y] = 16;
    smooth();
    EXPECT_EQ(grid()[0][0], (16 * 3 + 16 + 16) / 8);  // west column 127, north (0, 127) still 16
    EXPECT_EQ(grid()[0][1], (16 * 3 + 10 + 16) / 8);
    const auto& g = grid();
    const int eastNow = g[0][127] + g[0][0] + g[0][1];
    EXPECT_EQ(g[127][0], (eastNow + 16 + 16) / 8);  // (127, 127) and (127, 1) not yet smoothed
}

TEST_F(SmoothTest, RowSeamWraps) {
    for (int x = 0; x < 128; ++x) grid()[x][127] = grid()[x][0] = 16;
    smooth();
    EXPECT_EQ(grid()[0][0], 80 / 8);
    EXPECT_EQ(grid()[0][127], (16 + 16 + 16 + 16 + 10) / 8);  // north (0, 126) sea, south (0, 0) smoothed
    EXPECT_EQ(grid()[1][0], (9 + 10 + 16 + 16 + 16) / 8);
}

TEST_F(SmoothTest, PassesRepeatButReportOneStep) {
    for (int x = 30; x <= 40; ++x)
        for (int y = 50; y <= 58; ++y) grid()[x][y] = 100 + x * y % 37;
    const auto start = grid();

    smooth(0);
    smooth(-2);
    EXPECT_EQ(grid(), start);
    EXPECT_EQ(harness.steps(), 2);

    smooth(3);
    const auto threeAtOnce = grid();
    EXPECT_EQ(harness.steps(), 3);
    grid() = start;
    for (int pass = 0; pass < 3; ++pass) smooth(1);
    EXPECT_EQ(grid(), threeAtOnce);
}

TEST(SmoothScript, SixteenBitOverflowFailsTheLine) {
    EXPECT_EQ(runScript(crlf({"ISLAND=1,2,0,4096,0,0,127,127", "SMOOTH=1"})).result, "Error on Line 2 - SMOOTH=1");
    EXPECT_EQ(runScript(crlf({"ISLAND=1,2,0,4095,0,0,127,127", "SMOOTH=1"})).result, "Script Processing OK");
}

TEST(SmoothScript, EachPassOfALineIsOneStep) {
    const ScriptRun run = runScript(crlf({"ISLAND=1,2,0,50,10,10,40,40", "SMOOTH=4"}));
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_EQ(run.steps, 1 + 1 + 4);
}

}  // namespace

// The SM line skips passes once the land has settled; the result must equal
// smoothing the same grid pass by pass.
TEST(SmoothLine, SettledPassesGiveTheSameTerrainAsEveryPassRun) {
    struct Case {
        std::string islands;
        int passes;
    };
    const Case cases[] = {
        {"ISLAND=1,2,0,4000,0,0,127,127", 300},
        {"ISLAND=30,RND(0-2),RND(5-40),RND(0-600),RND(0-100),RND(0-100),RND(20-127),RND(20-127)", 400},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(c.islands + " seed " + std::to_string(seed));
            int reports = 0;
            PhaseHarness script(0, seed);
            script.reportProgressTo([&](const ProgressReport&) { ++reports; });
            script.runLine(c.islands);
            const int islandReports = reports;

            const auto passByPass = std::make_unique<terrain::HeightCells>(script.heights());
            Progress progress({}, nullptr);
            for (int pass = 0; pass < c.passes; ++pass) terrain::smoothLand(*passByPass, progress, 1);

            script.runLine("SMOOTH=" + std::to_string(c.passes));
            ASSERT_FALSE(script.status().failed);
            EXPECT_EQ(script.heights(), *passByPass);
            EXPECT_EQ(reports, islandReports + c.passes);
        }
    }
}
