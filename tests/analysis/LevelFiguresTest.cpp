// Statistics read back from level bytes must be the statistics the run
// reported, so an opened level is described like a generated one.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Generator.h"
#include "HandBuiltLevel.h"
#include "analysis/LevelFigures.h"

namespace {

std::string example(const std::string& name) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectSameStatistics(const MapStatistics& read, const MapStatistics& reported) {
    EXPECT_EQ(read.land, reported.land);
    EXPECT_EQ(read.islands, reported.islands);
    EXPECT_EQ(read.largestIslands, reported.largestIslands);
    EXPECT_EQ(read.highestLand, reported.highestLand);
    EXPECT_EQ(read.wildies, reported.wildies);
    EXPECT_EQ(read.trees, reported.trees);
    EXPECT_EQ(read.heads, reported.heads);
    EXPECT_EQ(read.players, reported.players);
}

TEST(LevelFigures, GeneratedLevelsReadBackAsTheRunReportedThem) {
    for (const char* name : {"archipelago.txt", "two-continents.txt", "lake-world.txt", "big-island.txt"}) {
        const std::string script = example(name);
        for (std::uint8_t players = 0; players <= 4; ++players) {
            for (std::uint32_t seed : {3u, 4242u}) {
                SCOPED_TRACE(std::string(name) + " players " + std::to_string(players) + " seed " +
                             std::to_string(seed));
                const GenerationResult run = Generator().GenerateMap(script, players, RunOptions::withSeed(seed));
                ASSERT_TRUE(run.succeeded()) << run.resultText;
                const analysis::LevelFigures figures = analysis::figuresOfLevel(run.level, run.header);
                expectSameStatistics(figures.statistics, run.statistics);
                EXPECT_EQ(figures.objects, run.objectCount);
                ASSERT_EQ(figures.sites.size(), run.sites.size());
                for (std::size_t k = 0; k < run.sites.size(); ++k) {
                    EXPECT_EQ(figures.sites[k].player, run.sites[k].player);
                    EXPECT_EQ(figures.sites[k].x, run.sites[k].x);
                    EXPECT_EQ(figures.sites[k].y, run.sites[k].y);
                }
                EXPECT_EQ(analysis::statisticsText(figures.statistics), run.statsText);
            }
        }
    }
}

TEST(LevelFigures, WithoutAHeaderPlayersAreThoseWithASite) {
    const std::string level = HandBuiltLevel().land(0, 0, 9, 9).site(0, 1, 1).site(2, 5, 5).site(0, 8, 8).bytes();
    EXPECT_EQ(analysis::figuresOfLevel(level).statistics.players, 2);

    std::string header(level::HeaderBytes, '\0');
    header[88] = 4;
    EXPECT_EQ(analysis::figuresOfLevel(level, header).statistics.players, 4);
}

TEST(LevelFigures, HeightsTheReportCannotHoldReadAsItsLargest) {
    const analysis::LevelFigures figures = analysis::figuresOfLevel(HandBuiltLevel().land(3, 3, 4, 4, 40000).bytes());
    EXPECT_EQ(figures.statistics.land, 4);
    EXPECT_EQ(figures.statistics.islands, 1);
    EXPECT_EQ(figures.statistics.highestLand, 32767);
}

}  // namespace
