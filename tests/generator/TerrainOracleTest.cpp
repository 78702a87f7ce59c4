// The fast enclosure pass and island survey against their literal forms: on
// random grids, and on whole random scripts run once with each.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LiteralTerrain.h"
#include "RunScript.h"

namespace {

using terrain::HeightCells;
// Every coordinate draw below stays in 0..size - 1, so the generators never index outside the
// grid.
constexpr int size = level::MapSize;

// Inclusive at both ends, with a fresh distribution on each call, so the order of draws from the
// one engine alone fixes each grid; uniform(random, 0, 9) > 0 holds nine times in ten.
int uniform(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Scattered markers, marked rectangle outlines and wrapped strips over a field
// of other heights, so both the row and the column tests see every situation.
HeightCells randomMarkers(std::mt19937& random) {
    HeightCells grid{};
    // Up to 5% of cells become lone markers; of the remaining draws, those below 0.5 give zero and
    // the rest a height in -3..300.
    const double scatter = std::uniform_real_distribution<double>(0.0, 0.05)(random);
    for (auto& column : grid) {
        for (auto& cell : column) {
            const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
            cell = draw < scatter ? terrain::OutlineMarker : (draw < 0.5 ? 0 : uniform(random, -3, 300));
        }
    }
    // Up to six outlines, each edge cell marked with chance 9/10, so some outlines have gaps; x2
    // >= x1 and y2 >= y1, and a rectangle one cell wide gives a single marked line.
    for (int outline = uniform(random, 0, 6); outline > 0; --outline) {
        const int x1 = uniform(random, 0, size - 1), x2 = uniform(random, x1, size - 1);
        const int y1 = uniform(random, 0, size - 1), y2 = uniform(random, y1, size - 1);
        for (int x = x1; x <= x2; ++x) {
            if (uniform(random, 0, 9) > 0) grid[x][y1] = grid[x][y2] = terrain::OutlineMarker;
        }
        for (int y = y1; y <= y2; ++y) {
            if (uniform(random, 0, 9) > 0) grid[x1][y] = grid[x2][y] = terrain::OutlineMarker;
        }
    }
    // Half the grids get two fully marked columns 64 apart, placed with wrap so the second one may
    // cross the east edge.
    if (uniform(random, 0, 1) == 1) {
        const int x = uniform(random, 0, size - 1);
        for (int y = 0; y < size; ++y) grid[x][y] = grid[terrain::wrap(x + 64)][y] = terrain::OutlineMarker;
    }
    return grid;
}

// Land at a random density (some of it negative or sea-level), plus blocks
// and lines crossing the map edges so wrapped islands are common.
HeightCells randomLand(std::mt19937& random, double density) {
    HeightCells grid{};
    for (auto& column : grid) {
        for (auto& cell : column) {
            const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
            // For density 0.3, a draw of 0.32 gives a negative height in -50..-1, a draw of 0.1
            // gives land in 1..32767, and a draw of 0.6 gives zero.
            cell = draw < density ? uniform(random, 1, 32767) : (draw < density + 0.05 ? uniform(random, -50, -1) : 0);
        }
    }
    // Up to four blocks of height 7, each up to 20 by 20 and wrapped, so land often spans the map
    // edges.
    for (int block = uniform(random, 0, 4); block > 0; --block) {
        const int x0 = uniform(random, 0, size - 1), y0 = uniform(random, 0, size - 1);
        const int width = uniform(random, 1, 20), height = uniform(random, 1, 20);
        for (int dx = 0; dx < width; ++dx) {
            for (int dy = 0; dy < height; ++dy) grid[terrain::wrap(x0 + dx)][terrain::wrap(y0 + dy)] = 7;
        }
    }
    return grid;
}

// Collects everything one survey produces, so the fast and literal runs can be compared field by
// field.
struct Survey {
    terrain::LabelCells labels{};
    terrain::IslandRows table{};
    std::int16_t islandCount = 0;
    std::int32_t landCount = 0;
    std::int16_t highestLand = 0;
    int rows = 0;
};

// The storage is built from the result's own members and the callback counts one call per report
// in rows, so the returned copy holds what the survey wrote.
Survey survey(const terrain::Algorithms& algorithms, const HeightCells& grid) {
    Survey result;
    terrain::IslandSurvey storage{result.labels, result.table, result.islandCount, result.landCount,
                                  result.highestLand};
    algorithms.surveyIslands(grid, storage, [&] { ++result.rows; });
    return result;
}

TEST(TerrainOracle, EnclosureMatchesLiteralFormOnRandomGrids) {
    // A fixed seed makes any failing trial reproducible from its index.
    std::mt19937 random(20240601);
    for (int trial = 0; trial < 300; ++trial) {
        HeightCells fast = randomMarkers(random);
        HeightCells literal = fast;
        // Both passes start from the same copy, so any difference comes from the pass itself.
        terrain::fastAlgorithms.markEnclosedCells(fast);
        oracle::literalAlgorithms.markEnclosedCells(literal);
        ASSERT_EQ(fast, literal) << "trial " << trial;
    }
}

TEST(TerrainOracle, SurveyMatchesLiteralFormOnRandomGrids) {
    std::mt19937 random(7);
    // Densities around the point where islands join into one wrap-around mass.
    for (const double density : {0.0, 0.01, 0.05, 0.1, 0.2, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.8}) {
        // The literal merge costs land cells x grid cells: fewer dense grids.
        for (int trial = density < 0.4 ? 0 : 1; trial < 2; ++trial) {
            const HeightCells grid = randomLand(random, density);
            const Survey fast = survey(terrain::fastAlgorithms, grid);
            const Survey literal = survey(oracle::literalAlgorithms, grid);
            ASSERT_EQ(fast.landCount, literal.landCount) << density;
            ASSERT_EQ(fast.highestLand, literal.highestLand) << density;
            ASSERT_EQ(fast.islandCount, literal.islandCount) << density;
            ASSERT_EQ(fast.labels, literal.labels) << density;
            // Only rows 1..islandCount are compared; row 0 and rows past the count are not.
            for (int row = 1; row <= literal.islandCount; ++row)
                ASSERT_EQ(fast.table[row], literal.table[row]) << density << " row " << row;
            // Each survey must report once per grid row, 128 times.
            EXPECT_EQ(fast.rows, 128);
            EXPECT_EQ(literal.rows, 128);
        }
    }
}

// A script of random island, lake and smoothing lines with statistics on.
std::string randomScript(std::mt19937& random) {
    std::string script = "STATS=ON\r\n";
    for (int line = uniform(random, 1, 6); line > 0; --line) {
        // About one line in four is a SMOOTH line of 1 to 3 passes.
        if (uniform(random, 0, 3) == 0) {
            script += "SMOOTH=" + std::to_string(uniform(random, 1, 3)) + "\r\n";
            continue;
        }
        // One island in ten gets height -1 or 0, a marked area or a lake; the rest get 1..500.
        const int height = uniform(random, 0, 9) == 0 ? uniform(random, -1, 0) : uniform(random, 1, 500);
        // First corners start at -10 so some are clamped; the second corner is drawn by the script
        // itself.
        const int x1 = uniform(random, -10, 127), y1 = uniform(random, -10, 127);
        script += "ISLAND=" + std::to_string(uniform(random, 1, 8)) + ",RND(0-2),RND(0-" +
                  std::to_string(uniform(random, 1, 60)) + ")," + std::to_string(height) + "," + std::to_string(x1) +
                  "," + std::to_string(y1) + ",RND(0-127),RND(0-127)\r\n";
    }
    return script;
}

TEST(TerrainOracle, WholeScriptsMatchLiteralForms) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 12; ++trial) {
        const std::string script = randomScript(random);
        // The seed comes from the same engine after the script, so both runs share it.
        const auto seed = static_cast<std::uint32_t>(random());
        Generator fastGenerator;
        // The only difference between the two generators is which enclosure and survey forms they
        // use.
        Generator literalGenerator(oracle::literalAlgorithms);
        const ScriptRun fast = runScript(fastGenerator, script, 0, seed);
        const ScriptRun literal = runScript(literalGenerator, script, 0, seed);
        ASSERT_EQ(fast.result, literal.result) << script;
        ASSERT_EQ(fast.stats, literal.stats) << script;
        // Levels are compared with == inside ASSERT_TRUE, so a mismatch prints the script but not
        // the levels.
        ASSERT_TRUE(fast.level == literal.level) << script;
        ASSERT_EQ(fast.steps, literal.steps) << script;
    }
}

}  // namespace
