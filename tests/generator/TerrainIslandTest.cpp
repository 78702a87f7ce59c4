// Islands and lakes: preparation of the rectangle, the three shapes, the fill,
// the draws each shape makes, and the lines that fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "PhaseHarness.h"
#include "RunScript.h"
#include "ScriptFault.h"
#include "terrain/CreateIsland.h"

namespace {

using terrain::prepareIslandBounds;

// Leaves the marks of a shape as they are, so tests can see them before the fill.
void keepMarksOnly(terrain::HeightCells&) {}
constexpr terrain::Algorithms withoutEnclosure{&keepMarksOnly, &terrain::surveyIslands};

class IslandTest : public ::testing::Test {
protected:
    void SetUp() override { start(1); }

    // A fresh run state seeded with `seed`, and a twin source that predicts its draws.
    void start(std::uint32_t seed) {
        harness = std::make_unique<PhaseHarness>(0, seed, *algorithms);
        twin = RandomSource(seed);
    }
    std::int16_t predict(std::int16_t low, std::int16_t high) { return twin.randomInteger(low, high); }
    // True when the run has made exactly the draws predicted so far.
    bool drawsMatchPrediction() { return harness->random.engine() == twin.engine(); }

    void island(std::int16_t shape, std::int16_t size, std::int16_t height, std::int16_t x1, std::int16_t y1,
                std::int16_t x2, std::int16_t y2) {
        PhaseHarness& h = *harness;
        terrain::createIsland(h.heights(), h.random, h.progress, *h.algorithms, {shape, size, height, x1, y1, x2, y2});
    }
    terrain::HeightCells& grid() { return harness->heights(); }
    int cellsAt(int height) {
        int count = 0;
        for (const auto& column : grid()) count += static_cast<int>(std::count(column.begin(), column.end(), height));
        return count;
    }
    // True when every cell of `height` lies in the rectangle.
    bool heightOnlyWithin(int height, int x1, int y1, int x2, int y2) {
        for (int x = 0; x < 128; ++x)
            for (int y = 0; y < 128; ++y)
                if (grid()[x][y] == height && (x < x1 || x > x2 || y < y1 || y > y2)) return false;
        return true;
    }

    const terrain::Algorithms* algorithms = &terrain::fastAlgorithms;  // for the next start()
    std::unique_ptr<PhaseHarness> harness;
    RandomSource twin{1};
};

TEST(IslandBounds, TargetAreaIsASinglePrecisionDiscRoundedHalfToEven) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{0, 0},   {1, 0},    {2, 3},      {3, 6},      {4, 13},
                                                           {10, 79}, {20, 314}, {100, 7854}, {127, 12667}};
    for (const auto& [size, area] : cases)
        EXPECT_EQ(prepareIslandBounds(size, 0, 0, 127, 127).TargetArea, area) << size;
}

TEST(IslandBounds, ClampsTheFirstCornerOrdersBothAndReducesSize) {
    struct Case {
        std::int16_t size, x1, y1, x2, y2;
        terrain::IslandBounds expected;
    };
    const Case cases[] = {
        {50, 200, -5, 10, 20, {10, 0, 127, 20, 20, 314}},  // first corner clamped, then x swapped
        {5, 0, 0, 300, 130, {0, 0, 300, 130, 5, 19}},      // second corner not clamped
        {9, 40, 30, 10, 5, {10, 5, 40, 30, 9, 63}},        // both swapped
        {60, 10, 10, 10, 127, {10, 10, 10, 127, 0, 0}},    // a strip has no room for a disc
        {30, 0, 100, 127, 90, {0, 90, 127, 100, 10, 79}},  // reduced to the height
    };
    for (const Case& c : cases) {
        const terrain::IslandBounds b = prepareIslandBounds(c.size, c.x1, c.y1, c.x2, c.y2);
        const terrain::IslandBounds& e = c.expected;
        EXPECT_EQ(std::tie(b.X1, b.Y1, b.X2, b.Y2, b.Size, b.TargetArea),
                  std::tie(e.X1, e.Y1, e.X2, e.Y2, e.Size, e.TargetArea))
            << c.size << " " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    }
}

TEST_F(IslandTest, NegativeSizeFaultsBeforeAnyDraw) {
    EXPECT_THROW(island(0, -1, 5, 0, 0, 20, 20), ScriptFault);
    EXPECT_THROW(island(1, -30, 5, 0, 0, 20, 20), ScriptFault);
    EXPECT_TRUE(drawsMatchPrediction());
    EXPECT_EQ(cellsAt(0), 128 * 128);
}

TEST_F(IslandTest, RectangleCoversItsCellsWithoutDrawing) {
    struct Case {
        const char* name;
        std::int16_t x1, y1, x2, y2;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {"full-height strip", 10, 0, 10, 127, 10, 0, 10, 127},
        {"one-row strip", 0, 64, 127, 64, 0, 64, 127, 64},
        {"corners in order", 5, 6, 20, 30, 5, 6, 20, 30},
        {"corners swapped", 20, 30, 5, 6, 5, 6, 20, 30},
        {"first corner past the grid", 300, 200, 120, 100, 120, 100, 127, 127},
        {"first corner below the grid", -5, -9, 3, 2, 0, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(1);
        island(2, 99, 42, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(cellsAt(42), (c.right - c.left + 1) * (c.bottom - c.top + 1));
        EXPECT_TRUE(heightOnlyWithin(42, c.left, c.top, c.right, c.bottom));
        EXPECT_TRUE(drawsMatchPrediction());
    }
}

TEST_F(IslandTest, LaterIslandsOverwriteEarlierOnes) {
    island(2, 0, 50, 0, 0, 127, 127);
    island(2, 0, 0, 10, 10, 20, 20);   // a lake
    island(2, 0, 70, 15, 15, 30, 30);  // overlaps the lake
    EXPECT_EQ(grid()[12][12], 0);
    EXPECT_EQ(grid()[16][16], 70);
    EXPECT_EQ(grid()[30][30], 70);
    EXPECT_EQ(grid()[31][31], 50);
    EXPECT_EQ(cellsAt(0), 121 - 36);
}

TEST_F(IslandTest, HeightMinusOneStaysMarkedForTheNextIsland) {
    island(2, 0, -1, 0, 0, 3, 3);
    EXPECT_EQ(cellsAt(-1), 16);
    island(2, 0, 9, 100, 100, 101, 101);
    EXPECT_EQ(cellsAt(-1), 0);
    EXPECT_EQ(grid()[0][0], 9);
    EXPECT_EQ(cellsAt(9), 20);
}

TEST_F(IslandTest, FillClosesOutlinesAlongRowsAndColumnsWithoutWrapping) {
    auto& g = grid();
    for (int i = 10; i <= 20; ++i) g[i][10] = g[i][20] = g[10][i] = g[20][i] = terrain::OutlineMarker;  // ring
    for (int i = 50; i <= 60; ++i) g[i][60] = g[50][i] = g[60][i] = terrain::OutlineMarker;  // open to the north
    // (2, 90) would be enclosed only if its row wrapped: its west marker is at x = 127.
    g[5][90] = g[127][90] = g[2][80] = g[2][100] = terrain::OutlineMarker;
    terrain::fillIsland(g, *harness->algorithms, 3);
    EXPECT_EQ(g[15][15], 3);
    EXPECT_EQ(cellsAt(3), 121 + 31 + 4);  // the whole ring, the U and the four lone marks
    EXPECT_EQ(g[55][55], 0);
    EXPECT_EQ(g[2][90], 0);
}

TEST_F(IslandTest, ShapesOtherThanOneAndTwoAreTheBlob) {
    island(0, 12, 5, 20, 20, 80, 80);
    const auto blob = grid();
    ASSERT_GT(cellsAt(5), 100);
    for (const std::int16_t shape : {3, 99, -7}) {
        start(1);
        island(shape, 12, 5, 20, 20, 80, 80);
        EXPECT_EQ(grid(), blob) << shape;
    }
}

TEST_F(IslandTest, BlobMarksItsTargetAreaInsideItsRectangle) {
    algorithms = &withoutEnclosure;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        start(seed);
        island(0, 10, 6, 0, 0, 127, 127);
        EXPECT_EQ(cellsAt(6), 79 + 1) << seed;  // the start cell is not counted
        start(seed);
        island(0, 30, 6, 20, 40, 70, 75);
        EXPECT_EQ(cellsAt(6), 707 + 1) << seed;
        EXPECT_TRUE(heightOnlyWithin(6, 20, 40, 70, 75)) << seed;
    }
}

TEST_F(IslandTest, BlobStartingOnRowZeroWalksOnRow127) {
    int startX = 0;
    for (std::uint32_t seed = 1;; ++seed) {  // a seed whose start cell is on row 0 and whose first mark draw is 0
        start(seed);
        startX = predict(5, 6);
        if (predict(0, 127) == 0 && predict(0, 1) == 0) break;
    }
    island(0, 1, 4, 5, 0, 6, 127);  // Size 1: target area 0, the walk ends at its first end test
    EXPECT_EQ(grid()[startX][0], 4);
    EXPECT_EQ(grid()[startX][127], 4);
    EXPECT_EQ(cellsAt(4), 2);
    EXPECT_TRUE(drawsMatchPrediction());
}

// A blob whose rectangle is already marked: the walker turns back, runs out of
// the rectangle and circles it for ever without drawing, until the bound on
// mark steps ends the walk.
TEST_F(IslandTest, BlobWalkerCirclingOutsideItsRectangleEnds) {
    for (std::uint32_t seed = 1;; ++seed) {
        start(seed);
        predict(13, 13);
        predict(13, 13);
        if (predict(0, 1) == 1) break;  // the walker does not stop on its first marked cell
    }
    island(2, 0, -1, 10, 10, 16, 16);
    island(0, 6, 5, 10, 10, 16, 16);
    EXPECT_EQ(cellsAt(5), 49);
    EXPECT_TRUE(heightOnlyWithin(5, 10, 10, 16, 16));
    EXPECT_TRUE(drawsMatchPrediction());
}

struct PolygonDraws {
    int n;
    std::vector<std::pair<int, int>> points;  // centre, then vertices 1..n
};

TEST_F(IslandTest, PolygonVisitsItsVerticesAndReturnsToItsCentre) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        start(seed);
        const int x1 = 10, y1 = 0, x2 = 100, y2 = 60, size = 25;
        PolygonDraws draws{predict(3, 15), {}};
        const int centreX = predict(x1, x2), centreY = predict(y1, y2);
        draws.points.emplace_back(centreX, centreY);
        for (int k = 1; k <= draws.n; ++k) {
            int x, y;
            do x = predict(x1, x2);
            while (std::abs(x - centreX) > size);
            do y = predict(y1, y2);
            while (std::abs(y - centreY) > size);
            draws.points.emplace_back(x, y);
        }
        island(1, size, 8, x1, y1, x2, y2);
        for (int k = 0; k < draws.n; ++k) {
            const auto [x, y] = draws.points[static_cast<std::size_t>(k)];
            EXPECT_EQ(grid()[x][y], 8) << "seed " << seed << " vertex " << k;
        }
        EXPECT_TRUE(heightOnlyWithin(8, x1 - 1, 0, x2 + 1, y2 + 1)) << seed;  // strays one cell at most
    }
}

TEST_F(IslandTest, PolygonNeverVisitsItsLastVertex) {
    // A seed with three vertices whose third lies far from the centre and the other two.
    for (std::uint32_t seed = 1;; ++seed) {
        start(seed);
        if (predict(3, 15) != 3) continue;
        const int centreX = predict(0, 127), centreY = predict(0, 127);
        int xs[4] = {centreX}, ys[4] = {centreY};
        for (int k = 1; k <= 3; ++k) {
            do xs[k] = predict(0, 127);
            while (std::abs(xs[k] - centreX) > 60);
            do ys[k] = predict(0, 127);
            while (std::abs(ys[k] - centreY) > 60);
        }
        const auto [minX, maxX] = std::minmax({xs[0], xs[1], xs[2]});
        const auto [minY, maxY] = std::minmax({ys[0], ys[1], ys[2]});
        if (xs[3] > minX - 20 && xs[3] < maxX + 20 && ys[3] > minY - 20 && ys[3] < maxY + 20) continue;
        island(1, 60, 8, 0, 0, 127, 127);
        EXPECT_EQ(grid()[xs[3]][ys[3]], 0) << seed;
        EXPECT_EQ(grid()[xs[2]][ys[2]], 8) << seed;
        return;
    }
}

TEST_F(IslandTest, EachIslandIsOneProgressStep) {
    const ScriptRun run = runScript(crlf({"ISLAND=3,RND(0-2),RND(5-20),30,0,0,127,127"}));
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_EQ(run.steps, 1 + 3);
}

TEST(IslandScript, CellsOutsideTheGridFailTheLine) {
    const char* lines[] = {
        "ISLAND=1,2,0,5,0,0,130,10",      // rectangle past the east edge
        "ISLAND=1,2,0,5,0,0,10,128",      // rectangle past the south edge
        "ISLAND=1,0,0,5,500,0,32000,10",  // blob start cell past the grid
        "ISLAND=1,1,0,5,500,0,32000,10",  // polygon centre past the grid
        "ISLAND=1,0,-1,5,0,0,10,10",      // negative size
    };
    for (const char* line : lines) {
        const ScriptRun run = runScript(crlf({"STATS=ON", line}));
        EXPECT_EQ(run.result, std::string("Error on Line 2 - ") + line);
        EXPECT_TRUE(run.stats.empty());
    }
}

}  // namespace
