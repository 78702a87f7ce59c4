// Statistics read back from level bytes must be the statistics the run
// reported, so an opened level is described like a generated one, and any
// bytes a level file may hold are counted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Examples.h"
#include "Generator.h"
#include "HandBuiltLevel.h"
#include "LevelBytes.h"
#include "analysis/LevelFigures.h"
#include "level/LevelLayout.h"

namespace {

struct ExampleRun {
    const char* script;
    std::uint8_t players;
    std::uint32_t seed;
};

// Every player choice on two seeds for four examples, and a few runs besides.
std::vector<ExampleRun> exampleRuns() {
    std::vector<ExampleRun> runs = {{"archipelago.txt", 4, 2024},
                                    {"archipelago.txt", 2, 7},
                                    {"two-continents.txt", 3, 99},
                                    {"lake-world.txt", 1, 5},
                                    {"big-island.txt", 4, 1}};
    for (const char* name : {"archipelago.txt", "two-continents.txt", "lake-world.txt", "big-island.txt"})
        for (std::uint8_t players = 0; players <= 4; ++players)
            for (std::uint32_t seed : {3u, 4242u}) runs.push_back({name, players, seed});
    return runs;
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

// The bundled examples say STATS=ON and give every player a site.
TEST(LevelFigures, GeneratedLevelsReadBackAsTheRunReportedThem) {
    for (const ExampleRun& example : exampleRuns()) {
        SCOPED_TRACE(std::string(example.script) + " players " + std::to_string(example.players) + " seed " +
                     std::to_string(example.seed));
        const GenerationResult run =
            Generator().generateMap(exampleScript(example.script), example.players, RunOptions::withSeed(example.seed));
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

// Without a header the players are the owners of a site, owner 9 being no
// player's; a header's count is taken as it is.
TEST(LevelFigures, PlayersAreThoseWithASiteUnlessAHeaderSays) {
    // Sites in raw slots with a gap: they are listed in slot order.
    std::string raw(level::ImageBytes, '\0');
    setSlot(raw, 1, 7, 1, 2, 2 * 10, 2 * (127 - 20));
    setSlot(raw, 2, 7, 1, 2, 2 * 30, 2 * (127 - 40));
    setSlot(raw, 5, 7, 1, 0, 2 * 50, 2 * (127 - 60));
    setSlot(raw, 6, 7, 1, 9, 2 * 1, 2 * (127 - 1));  // no player's
    const analysis::LevelFigures contents = analysis::figuresOfLevel(raw);
    EXPECT_EQ(contents.statistics.players, 2);
    ASSERT_EQ(contents.sites.size(), 3u);
    EXPECT_EQ(contents.sites[2].player, 0);
    EXPECT_EQ(contents.sites[2].x, 50);
    EXPECT_EQ(contents.sites[2].y, 60);
    EXPECT_EQ(contents.objects, 4);

    const std::string level = HandBuiltLevel().land(0, 0, 9, 9).site(0, 1, 1).site(2, 5, 5).site(0, 8, 8).bytes();
    EXPECT_EQ(analysis::figuresOfLevel(level).statistics.players, 2);
    std::string header(level::HeaderBytes, '\0');
    header[level::HeaderPlayersByte] = 4;
    EXPECT_EQ(analysis::figuresOfLevel(level, header).statistics.players, 4);
}

// Heights past 16 bits, poked into the raw bytes or written through the level
// image, read as the highest the report can say.
TEST(LevelFigures, HeightsTheReportCannotHoldReadAsItsLargest) {
    std::string poked(level::ImageBytes, '\0');
    setHeight(poked, 3, 4, 40000);
    const struct {
        const char* name;
        std::string image;
        int land;
    } levels[] = {{"one poked cell", poked, 1}, {"a built block", HandBuiltLevel().land(3, 3, 4, 4, 40000).bytes(), 4}};
    for (const auto& tested : levels) {
        SCOPED_TRACE(tested.name);
        const analysis::LevelFigures figures = analysis::figuresOfLevel(tested.image);
        EXPECT_EQ(figures.statistics.land, tested.land);
        EXPECT_EQ(figures.statistics.islands, 1);
        EXPECT_EQ(figures.statistics.highestLand, 32767);
    }
}

}  // namespace
