// The site table's clearance window and the search for a reincarnation site.

#include "PlacementFixture.h"
#include "ScriptFault.h"
#include "placement/Placement.h"

namespace {

// The site table's clearance test and the site search on the fixture's run state.
class SiteSearch : public PlacementFixture {
protected:
    // Narrows the ints to bytes, the type the clearance test takes.
    bool isClear(int x, int y, int radius) {
        return placement::isClearOfSites(harness->sites(), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                         static_cast<std::uint8_t>(radius));
    }
    // Returns the chosen cell as a pair so the tests can compare it directly.
    std::pair<int, int> findSite(placement::CellRectangle bounds) {
        const placement::Cell site =
            placement::findReincarnationSite(harness->heights(), harness->sites(), harness->run, bounds);
        return {site.x, site.y};
    }
};

struct ClearanceCase {
    const char* name;
    int players;
    int siteX, siteY;  // entry 0
    int x, y, radius;
    bool clear;
};

class ClearanceWindow : public SiteSearch, public ::testing::WithParamInterface<ClearanceCase> {};

// The window spans x-radius..x+radius+1 and likewise on y, one cell longer above than below. A
// site inside it on both axes makes the cell not clear.
TEST_P(ClearanceWindow, ReachesOneCellFurtherOnTheHighSide) {
    const ClearanceCase& c = GetParam();
    setPlayers(static_cast<std::uint8_t>(c.players));
    setSite(0, c.siteX, c.siteY);
    EXPECT_EQ(isClear(c.x, c.y, c.radius), c.clear);
}

// With radius 15 around (25, 25) the window is 10..41, so a site at 10 or 41 blocks while 9 or 42
// doesn't, and (10, 60) misses on y. Radius 0 still covers cell..cell+1, so a site at 50 blocks
// cells 49 and 50. A window that starts below zero still catches a site at the origin.
INSTANTIATE_TEST_SUITE_P(Edges, ClearanceWindow,
                         ::testing::Values(ClearanceCase{"NoPlayersNoSites", 0, 10, 10, 10, 10, 15, true},
                                           ClearanceCase{"LowEdgeInside", 1, 10, 10, 25, 25, 15, false},
                                           ClearanceCase{"BelowLowEdge", 1, 10, 10, 26, 26, 15, true},
                                           ClearanceCase{"HighEdgePlusOneInside", 1, 41, 41, 25, 25, 15, false},
                                           ClearanceCase{"PastHighEdge", 1, 42, 41, 25, 25, 15, true},
                                           ClearanceCase{"LowSideIsRadiusOnly", 1, 9, 9, 25, 25, 15, true},
                                           ClearanceCase{"BothAxesMustMatch", 1, 10, 60, 25, 25, 15, true},
                                           ClearanceCase{"RadiusZeroSameCell", 1, 50, 50, 50, 50, 0, false},
                                           ClearanceCase{"RadiusZeroCellBelow", 1, 50, 50, 49, 49, 0, false},
                                           ClearanceCase{"RadiusZeroCellAbove", 1, 50, 50, 51, 50, 0, true},
                                           ClearanceCase{"WindowBelowZero", 1, 0, 0, 5, 5, 15, false}),
                         CaseName{});

// Entries below the player count are read whether placed or not, and an unplaced one sits at (0,
// 0). With two players, (15, 15) reaches 0 on both axes, but (16, 15) starts at 1 on x. With one
// player, entry 1 is not read.
TEST_F(SiteSearch, UnplacedEntriesUpToPlayersCountAsSitesAtTheOrigin) {
    setSite(0, 100, 100);  // entry 1 still (0, 0)
    setPlayers(2);
    EXPECT_FALSE(isClear(15, 15, 15));
    EXPECT_TRUE(isClear(16, 15, 15));
    setPlayers(1);
    EXPECT_TRUE(isClear(15, 15, 15));
}

// Only four entries are filled, and reaching the fifth faults. At (100, 100), though, entry 0
// blocks first and the check returns before reading further.
TEST_F(SiteSearch, MorePlayersThanTableEntriesFaultsOnceTheFifthIsReached) {
    for (int player = 0; player < 4; ++player) setSite(player, 100, 100);
    setPlayers(5);
    EXPECT_THROW(isClear(10, 10, 3), ScriptFault);
    EXPECT_FALSE(isClear(100, 100, 3));  // entry 0 answers first
}

// Land 39..48 on both axes, one water cell, and a search fixed on (43, 43):
// the first attempt succeeds only when the hole is outside x-3..x+4, y-3..y+4.
struct BlockCase {
    int holeX, holeY;
    bool firstAttemptSucceeds;
};

class SiteBlock : public SiteSearch, public ::testing::WithParamInterface<BlockCase> {};

// The candidate needs land on x-3..x+4 and y-3..y+4, which for (43, 43) is 40..47. So a hole at 39
// or 48 leaves the first cell usable, while one at 40 or 47 forces more draws.
TEST_P(SiteBlock, IsThreeBelowToFourAboveTheCandidate) {
    setHeight(39, 39, 48, 48);
    setHeight(GetParam().holeX, GetParam().holeY, GetParam().holeX, GetParam().holeY, 0);
    const std::mt19937 before = engine();
    const auto site = findSite({43, 43, 43, 43});
    // Exactly two draws mean the first drawn cell was accepted.
    const bool firstAttempt = drewExactly(before, 2);
    EXPECT_EQ(firstAttempt, GetParam().firstAttemptSucceeds);
    if (firstAttempt) {
        EXPECT_EQ(site, std::make_pair(43, 43));
    }
}

INSTANTIATE_TEST_SUITE_P(Holes, SiteBlock,
                         ::testing::Values(BlockCase{39, 43, true}, BlockCase{40, 43, false}, BlockCase{47, 43, false},
                                           BlockCase{48, 43, true}, BlockCase{43, 39, true}, BlockCase{43, 40, false},
                                           BlockCase{43, 47, false}, BlockCase{43, 48, true}, BlockCase{40, 40, false},
                                           BlockCase{47, 47, false}));

// Six rows of land never hold the 8-row block, so both passes run out: 4000 draws, two per cell,
// then the origin and a failed status.
TEST_F(SiteSearch, NoRoomEndsAfterTwoPassesWithTheErrorAndTheOrigin) {
    setHeight(0, 60, 127, 65);  // a band too narrow for the 8 x 8 block
    const std::mt19937 before = engine();
    const auto site = findSite({5, 5, 123, 123});
    EXPECT_EQ(site, std::make_pair(0, 0));
    EXPECT_EQ(status().text, "Insufficient land for SOR! ");
    EXPECT_TRUE(status().failed);
    EXPECT_TRUE(drewExactly(before, 4000));
}

// Land 50..70 fits the block only at centres 53..66, since the block reaches 3 below and 4 above;
// the search succeeds without failing the status.
TEST_F(SiteSearch, SecondPassSearchesTheFallbackBounds) {
    setHeight(50, 50, 70, 70);  // no land in the caller's bounds
    const auto [x, y] = findSite({10, 10, 12, 12});
    EXPECT_FALSE(status().failed);
    EXPECT_GE(x, 53);
    EXPECT_LE(x, 66);
    EXPECT_GE(y, 53);
    EXPECT_LE(y, 66);
}

// With one player, entry 0 is unplaced at the origin. (16, 16) is taken on its first two draws,
// but (15, 15) has the origin inside its window and is refused, so the search goes on to other
// cells.
TEST_F(SiteSearch, OwnUnplacedEntryKeepsTheSiteAwayFromTheOrigin) {
    fillLand();
    setPlayers(1);
    std::mt19937 before = engine();
    EXPECT_EQ(findSite({16, 16, 16, 16}), std::make_pair(16, 16));
    EXPECT_TRUE(drewExactly(before, 2));

    before = engine();
    const auto [x, y] = findSite({15, 15, 15, 15});
    EXPECT_FALSE(drewExactly(before, 2));
    EXPECT_TRUE(x > 15 || y > 15);
}

struct FaultCase {
    const char* name;
    bool land;
    std::int16_t x, y;  // the only cell the first pass can draw
    bool faults;
};

class SiteSearchFaults : public SiteSearch, public ::testing::WithParamInterface<FaultCase> {};

// The block around the drawn cell must stay within 0..127: x = 3 and 123 reach 0 and 127 exactly,
// while 2 and 124 go one past. On water the block is never read, so (0, 0) passes, but a cell off
// the grid or outside a byte still faults.
TEST_P(SiteSearchFaults, FailTheLine) {
    const FaultCase& c = GetParam();
    if (c.land) fillLand();
    if (c.faults)
        EXPECT_THROW(findSite({c.x, c.y, c.x, c.y}), ScriptFault);
    else
        EXPECT_NO_THROW(findSite({c.x, c.y, c.x, c.y}));
}

INSTANTIATE_TEST_SUITE_P(Cells, SiteSearchFaults,
                         ::testing::Values(FaultCase{"LowestBlockInGrid", true, 3, 3, false},
                                           FaultCase{"HighestBlockInGrid", true, 123, 123, false},
                                           FaultCase{"BlockPastLowX", true, 2, 50, true},
                                           FaultCase{"BlockPastHighX", true, 124, 50, true},
                                           FaultCase{"BlockPastLowY", true, 50, 2, true},
                                           FaultCase{"BlockPastHighY", true, 50, 124, true},
                                           FaultCase{"WaterAtTheEdgeReadsNoBlock", false, 0, 0, false},
                                           FaultCase{"CellPastTheGrid", false, 128, 50, true},
                                           FaultCase{"DrawAboveAByte", false, 256, 50, true},
                                           FaultCase{"NegativeDraw", false, 50, -1, true}),
                         CaseName{});

}  // namespace
