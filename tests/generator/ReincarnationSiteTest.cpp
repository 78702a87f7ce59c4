// Reincarnation sites: the site record, the wildie pairs, the failure at the
// origin, and the levelling of the square around the site.

#include <vector>

#include "PlacementFixture.h"
#include "RunScript.h"
#include "ScriptFault.h"
#include "placement/Placement.h"

namespace {

class ReincarnationSite : public PlacementFixture {
protected:
    // Calls createReincarnationSite with the harness state and a cell rectangle in which the site
    // is searched for.
    void place(int player, int wildies, placement::CellRectangle rectangle) {
        PhaseHarness& h = *harness;
        placement::createReincarnationSite(h.heights(), h.sites(), h.image(), h.counts(), h.run,
                                           static_cast<std::int16_t>(player), static_cast<std::int16_t>(wildies),
                                           rectangle);
    }
    void placeAt(int player, int wildies, int x, int y) {
        const auto cellX = static_cast<std::int16_t>(x);
        const auto cellY = static_cast<std::int16_t>(y);
        // A one-cell rectangle fixes where the site is placed.
        place(player, wildies, {cellX, cellY, cellX, cellY});
    }
};

// The wildie count passed in and the number of wildie pairs expected from it.
struct WildieCase {
    int count;
    int pairs;
};

class WildieThresholds : public ReincarnationSite, public ::testing::WithParamInterface<WildieCase> {};

TEST_P(WildieThresholds, AddOnePairPerThresholdReached) {
    fillLand();
    setPlayers(2);
    placeAt(1, GetParam().count, 60, 60);

    const int pairs = GetParam().pairs;
    // One site record plus two wildie records per pair.
    ASSERT_EQ(objects(), 1 + 2 * pairs);
    EXPECT_EQ(record(1)[0], 7);
    EXPECT_EQ(record(1)[1], 1);
    EXPECT_EQ(record(1)[2], 1);
    EXPECT_EQ(cellOf(1), std::make_pair(60, 60));
    // The sites table entry for player 1 records the cell the site was placed on.
    EXPECT_EQ(harness->sites().cells[1].x, 60);
    EXPECT_EQ(harness->sites().cells[1].y, 60);
    EXPECT_EQ(harness->counts().wildies, 2 * pairs);

    // Wildies take neighbouring cells in this fixed order, a pair at a time: the four diagonals,
    // then the four edge-adjacent cells.
    const std::vector<std::pair<int, int>> neighbours{{59, 59}, {61, 61}, {61, 59}, {59, 61},
                                                      {59, 60}, {61, 60}, {60, 59}, {60, 61}};
    for (int i = 0; i < 2 * pairs; ++i) {
        EXPECT_EQ(cellOf(2 + i), neighbours[static_cast<std::size_t>(i)]) << "wildie " << i;
        EXPECT_EQ(record(2 + i)[0], 1);
        EXPECT_EQ(record(2 + i)[1], 1);
        EXPECT_EQ(record(2 + i)[2], 255);
    }
    // One step is counted per call, whatever the number of wildies.
    EXPECT_EQ(harness->steps(), 1);
}

// Pairs are the count divided by 2, capped at 4, so 7 gives 3 and 100 gives 4. Counts of 1 or less
// give none, negatives included.
INSTANTIATE_TEST_SUITE_P(Counts, WildieThresholds,
                         ::testing::Values(WildieCase{-1, 0}, WildieCase{0, 0}, WildieCase{1, 0}, WildieCase{2, 1},
                                           WildieCase{3, 1}, WildieCase{4, 2}, WildieCase{7, 3}, WildieCase{8, 4},
                                           WildieCase{100, 4}));

TEST_F(ReincarnationSite, FailedSearchLeavesOneRecordAtTheOriginAndNoWildies) {
    setHeight(0, 60, 127, 65);
    setPlayers(2);
    // When the search finds no cell, the message is set and one record is still written at the
    // origin: x byte 0 and y byte 2×(127−0) = 254. No wildies are added.
    placeAt(1, 8, 60, 62);

    EXPECT_EQ(status().text, "Insufficient land for SOR! ");
    EXPECT_TRUE(status().failed);
    ASSERT_EQ(objects(), 1);
    EXPECT_EQ(record(1)[2], 1);
    EXPECT_EQ(record(1)[4], 0);
    EXPECT_EQ(record(1)[6], 254);
    EXPECT_EQ(harness->counts().wildies, 0);
    EXPECT_EQ(harness->steps(), 1);
}

TEST_F(ReincarnationSite, SearchStartsFromAnEmptyEntryForThePlayer) {
    fillLand();
    setPlayers(1);
    setSite(0, 60, 60);  // an earlier line's site for the same player
    // The earlier entry for player 0 does not block the search, which draws exactly two values and
    // still places the site on (60, 60).
    const std::mt19937 before = engine();
    placeAt(0, 0, 60, 60);
    EXPECT_TRUE(drewExactly(before, 2));
    EXPECT_EQ(cellOf(1), std::make_pair(60, 60));
}

TEST_F(ReincarnationSite, PlayerOutsideTheTablePlacesNothingButStillSteps) {
    fillLand();
    setPlayers(4);
    // Players −1 and 4 fall outside a four-player table. No record is written and no value is
    // drawn, but each call still counts a step.
    for (int player : {-1, 4}) {
        const std::mt19937 before = engine();
        placeAt(player, 8, 60, 60);
        EXPECT_TRUE(drewExactly(before, 0));
    }
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(harness->steps(), 2);
}

TEST_F(ReincarnationSite, NegativeUpperBoundThatMustBeExchangedFaults) {
    fillLand();
    // x runs from 5 down to −1, so the bounds would be exchanged. The negative bound then throws.
    EXPECT_THROW(place(0, 0, {5, 60, -1, 60}), ScriptFault);
}

// A grid of distinct heights, so every levelled cell shows.
class Levelling : public PlacementFixture {
protected:
    // 1 + 128x + y gives every cell a distinct, non-zero height.
    static std::int32_t original(int x, int y) { return 1 + x * 128 + y; }

    void SetUp() override {
        PlacementFixture::SetUp();
        for (int x = 0; x < 128; ++x)
            for (int y = 0; y < 128; ++y) setHeight(x, y, x, y, original(x, y));
    }

    // Checks that exactly the cells from (x1, y1) to (x2, y2) hold `levelled`.
    void expectSquare(int x1, int y1, int x2, int y2, std::int32_t levelled) {
        // Counts cells that differ from what is expected, so one expectation covers all 16384
        // cells.
        int wrong = 0;
        for (int x = 0; x < 128; ++x)
            for (int y = 0; y < 128; ++y) {
                const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                if (height(x, y) != (inside ? levelled : original(x, y))) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
};

// The site cell and radius, together with the square expected to be levelled after clipping to the
// 0–127 grid.
struct LevelCase {
    const char* name;
    int siteX, siteY, radius;
    int x1, y1, x2, y2;  // the levelled square inside the grid
};

class LevelSquare : public Levelling, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelSquare, TakesTheSiteCellsHeight) {
    const LevelCase& c = GetParam();
    setSite(2, c.siteX, c.siteY);
    // lastPlayer selects which sites entry the levelling reads, here the one just set for player
    // 2.
    harness->sites().lastPlayer = 2;
    placement::levelReincarnationSite(harness->heights(), harness->sites(), static_cast<std::int16_t>(c.radius));
    expectSquare(c.x1, c.y1, c.x2, c.y2, original(c.siteX, c.siteY));
}

// The square is the site ± radius, clipped to the grid. For (125, 120) with radius 5, x runs
// 120–130 clipped to 127, and y runs 115–125. Radius −1 gives x1 > x2 (1 > 0), so no cell changes.
// Radius 32767 covers the whole grid.
INSTANTIATE_TEST_SUITE_P(Radii, LevelSquare,
                         ::testing::Values(LevelCase{"RadiusZero", 40, 40, 0, 40, 40, 40, 40},
                                           LevelCase{"RadiusTwo", 40, 40, 2, 38, 38, 42, 42},
                                           LevelCase{"Negative", 40, 40, -1, 1, 1, 0, 0},
                                           LevelCase{"AroundOriginAfterFailure", 0, 0, 3, 0, 0, 3, 3},
                                           LevelCase{"HighEdge", 125, 120, 5, 120, 115, 127, 125},
                                           LevelCase{"WholeGrid", 60, 70, 32767, 0, 0, 127, 127}),
                         CaseName{});

TEST_F(Levelling, PlayerOutsideTheTableFaults) {
    // 4 is past the end of the sites table, so levelling throws.
    harness->sites().lastPlayer = 4;
    EXPECT_THROW(placement::levelReincarnationSite(harness->heights(), harness->sites(), 2), ScriptFault);
}

TEST(ReincarnationSiteScript, NoLandFailsTheLineAfterPlacingTheRecordAtTheOrigin) {
    // With no land the line fails with both the message and the line report. The site record is
    // still written at the origin, so y byte 6 is 254.
    const ScriptRun run = runScript(crlf({"// no land", "RSITE=0,3,8,5,5,123,123"}), 1);
    EXPECT_EQ(run.result, "Insufficient land for SOR! Error on Line 2 - RSITE=0,3,8,5,5,123,123");
    EXPECT_EQ(run.objects, 1);
    EXPECT_EQ(static_cast<unsigned char>(run.level[level::slotOffset(1) + 6]), 254);
}

// An OB record whose model and type are 0 reads like an empty slot; the sites
// after it are still the run's sites.
TEST(ReincarnationSiteScript, TheResultListsEverySiteRecord) {
    Generator generator;
    // The OBJECT record in slot 1 has model and type 0, yet the result still lists both RSITE
    // records, which follow in slots 2 and 3.
    const GenerationResult result =
        generator.generateMap(crlf({"ISLAND=1,2,0,5,0,0,127,127", "OBJECT=1,0,0,0,0,0,127,127",
                                    "RSITE=0,1,0,10,10,100,100", "RSITE=1,1,0,10,10,100,100"}),
                              2, RunOptions::withSeed(3));
    ASSERT_TRUE(result.succeeded());
    ASSERT_EQ(result.objectCount, 3);
    ASSERT_EQ(result.sites.size(), 2u);
    // Each listed site carries the same cell as its stored record.
    for (int player = 0; player < 2; ++player) {
        const level::StoredObject record = level::objectInSlot(result.level, 2 + player);
        const PlacedSite& site = result.sites[static_cast<std::size_t>(player)];
        EXPECT_EQ(site.player, player);
        EXPECT_EQ(std::make_pair(site.x, site.y), std::make_pair(record.x(), record.y()));
    }
}

}  // namespace
