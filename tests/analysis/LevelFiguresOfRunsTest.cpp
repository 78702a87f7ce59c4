// A level's figures counted from its bytes agree with what the run that made
// it reported, and any bytes a level file may hold are counted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Generator.h"
#include "analysis/LevelFigures.h"
#include "level/LevelLayout.h"

namespace {

// Reads a bundled example script whole from EXAMPLES_DIR. Binary mode keeps its line endings byte
// for byte. A file that cannot be opened gives an empty string.
std::string example(const char* name) {
    std::ifstream file(std::filesystem::path(EXAMPLES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One generation to check: the example script's file name, the requested player count and the
// seed.
struct ExampleRun {
    const char* script;
    std::uint8_t players;
    std::uint32_t seed;
};

class FiguresOfAGeneratedLevel : public ::testing::TestWithParam<ExampleRun> {};

// The bundled examples say STATS=ON and give every player a site.
TEST_P(FiguresOfAGeneratedLevel, AreWhatItsRunReported) {
    Generator generator;
    // The level is generated first, so that its bytes and header can be read back and set against
    // the figures the generator itself reported.
    const GenerationResult run =
        generator.GenerateMap(example(GetParam().script), GetParam().players, RunOptions::withSeed(GetParam().seed));
    ASSERT_TRUE(run.succeeded()) << run.resultText;
    const analysis::LevelFigures contents = analysis::figuresOfLevel(run.level, run.header);
    // The text made from the read-back statistics must equal the run's own statistics text
    // exactly. Any figure that differs, or any difference in wording, fails here.
    EXPECT_EQ(analysis::statisticsText(contents.statistics), run.statsText);
    EXPECT_EQ(contents.statistics.land, run.statistics.land);
    EXPECT_EQ(contents.statistics.largestIslands, run.statistics.largestIslands);
    ASSERT_EQ(contents.sites.size(), run.sites.size());
    // Sites must come back in the order the run listed them, as well as at the same players and
    // cells.
    for (std::size_t k = 0; k < run.sites.size(); ++k) {
        EXPECT_EQ(contents.sites[k].player, run.sites[k].player);
        EXPECT_EQ(contents.sites[k].x, run.sites[k].x);
        EXPECT_EQ(contents.sites[k].y, run.sites[k].y);
    }
    EXPECT_EQ(contents.objects, run.objectCount);
}

// Five runs over four example scripts, with one to four players and a different seed for each.
INSTANTIATE_TEST_SUITE_P(Examples, FiguresOfAGeneratedLevel,
                         ::testing::Values(ExampleRun{"archipelago.txt", 4, 2024}, ExampleRun{"archipelago.txt", 2, 7},
                                           ExampleRun{"two-continents.txt", 3, 99}, ExampleRun{"lake-world.txt", 1, 5},
                                           ExampleRun{"big-island.txt", 4, 1}));

// A zeroed image with one cell's height written as two bytes, low byte first: 40000 % 256 = 64 and
// 40000 / 256 = 156. That single raised cell counts as one cell of land and one island. Its height
// is reported as 32767, not 40000.
TEST(FiguresOfAnyLevel, HeightsPastSixteenBitsCountAsTheHighestTheReportCanSay) {
    std::string image(level::ImageBytes, '\0');
    const std::size_t at = level::heightOffset(3, 4);
    image[at] = static_cast<char>(40000 % 256);
    image[at + 1] = static_cast<char>(40000 / 256);
    const analysis::LevelFigures contents = analysis::figuresOfLevel(image);
    EXPECT_EQ(contents.statistics.land, 1);
    EXPECT_EQ(contents.statistics.islands, 1);
    EXPECT_EQ(contents.statistics.highestLand, 32767);
}

TEST(FiguresOfAnyLevel, PlayersAreThoseWithASite) {
    std::string image(level::ImageBytes, '\0');
    // Writes a site straight into a record slot. Bytes 0 and 1 hold 7 and 1, which mark the record
    // as a site, and byte 2 holds the owner. The coordinates are stored doubled, with y flipped: x
    // 10, y 20 becomes 20 and 2 * 107 = 214.
    const auto site = [&image](int slot, int owner, int x, int y) {
        const std::size_t at = level::slotOffset(slot);
        image[at] = 7;
        image[at + 1] = 1;
        image[at + 2] = static_cast<char>(owner);
        image[at + 4] = static_cast<char>(2 * x);
        image[at + 6] = static_cast<char>(2 * (127 - y));
    };
    // The slots leave gaps (3 and 4 are empty). Two sites belong to owner 2 and one to owner 0, so
    // there are 2 players. The owner-9 record is neither a player nor a listed site, but it still
    // counts among the 4 objects.
    site(1, 2, 10, 20);
    site(2, 2, 30, 40);
    site(5, 0, 50, 60);
    site(6, 9, 1, 1);  // no player's
    const analysis::LevelFigures contents = analysis::figuresOfLevel(image);
    EXPECT_EQ(contents.statistics.players, 2);
    ASSERT_EQ(contents.sites.size(), 3u);
    // Sites follow slot order, so the third is slot 5's. Its stored 100 and 134 read back as 50
    // and 60 once halved and unflipped.
    EXPECT_EQ(contents.sites[2].player, 0);
    EXPECT_EQ(contents.sites[2].x, 50);
    EXPECT_EQ(contents.sites[2].y, 60);
    EXPECT_EQ(contents.objects, 4);
}

}  // namespace
