// Fairness figures on small levels built in code, where the answer can be
// read off the layout: the wrap at the map's edges, the radius boundary, the
// nearest rival, and the ratios' rules for 0 / 0 and for a lone site.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HandBuiltLevel.h"
#include "analysis/Fairness.h"

namespace {

using analysis::measureFairness;

// Three players:
//  0 at (25, 25) on a 10 x 10 island (20..29), two trees 5 cells off and a
//    wildie exactly 16 cells off, on the radius; a tree 20 cells off does not count;
//  1 at (0, 0) on a 5 x 5 island across the map's corner, a tree at (127, 127),
//    one diagonal step away round the corner;
//  2 at (0, 100) on an island of a 2 x 2 block and one cell touching it only
//    at a corner, a tree 10 cells off; player 1's site is 28 cells away round
//    the top edge, 100 straight down.
std::string threePlayerLevel() {
    return HandBuiltLevel()
        .land(20, 20, 29, 29)
        .land(126, 126, 2, 2)
        .land(0, 99, 1, 100)
        .land(2, 101, 2, 101)
        .site(0, 25, 25)
        .site(1, 0, 0)
        .site(2, 0, 100)
        .tree(25, 30)
        .tree(30, 25)
        .wildie(25, 41)
        .tree(25, 45)
        .tree(127, 127)
        .tree(0, 110)
        .bytes();
}

TEST(Fairness, FiguresOfEachSiteOnTheWrappingMap) {
    struct Expected {
        int player, islandLand, landNearby, trees, wildies;
        double nearestRival;
    };
    const double zeroToOne = std::hypot(25, 25);
    const std::vector<Expected> expected = {
        {0, 100, 100, 2, 1, zeroToOne},
        {1, 25, 25, 1, 0, 28},
        {2, 5, 5, 1, 0, 28},
    };
    const analysis::LevelFairness fairness = measureFairness(threePlayerLevel());
    EXPECT_EQ(fairness.radius, 16);
    ASSERT_EQ(fairness.sites.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("player " + std::to_string(expected[k].player));
        const analysis::SiteFairness& site = fairness.sites[k];
        EXPECT_EQ(site.site.player, expected[k].player);
        EXPECT_EQ(site.islandLand, expected[k].islandLand);
        EXPECT_EQ(site.landNearby, expected[k].landNearby);
        EXPECT_EQ(site.treesNearby, expected[k].trees);
        EXPECT_EQ(site.wildiesNearby, expected[k].wildies);
        ASSERT_TRUE(site.nearestRival);
        EXPECT_DOUBLE_EQ(*site.nearestRival, expected[k].nearestRival);
    }

    ASSERT_TRUE(fairness.ratios);
    EXPECT_DOUBLE_EQ(fairness.ratios->islandLand, 5.0 / 100);
    EXPECT_DOUBLE_EQ(fairness.ratios->landNearby, 5.0 / 100);
    EXPECT_DOUBLE_EQ(fairness.ratios->treesNearby, 1.0 / 2);
    EXPECT_DOUBLE_EQ(fairness.ratios->wildiesNearby, 0);
    EXPECT_DOUBLE_EQ(fairness.ratios->nearestRival, 28 / zeroToOne);
    EXPECT_DOUBLE_EQ(fairness.ratios->weakest(), 0);
}

TEST(Fairness, MirroredSitesWithNothingAroundAreEven) {
    // No trees and no wildies anywhere: 0 against 0 is even, not unfair.
    const analysis::LevelFairness fairness = measureFairness(
        HandBuiltLevel().land(10, 10, 19, 19).land(74, 74, 83, 83).site(0, 15, 15).site(1, 79, 79).bytes());
    ASSERT_TRUE(fairness.ratios);
    EXPECT_DOUBLE_EQ(fairness.ratios->weakest(), 1);
}

TEST(Fairness, ALoneSiteHasNoRivalAndNoRatios) {
    const analysis::LevelFairness fairness =
        measureFairness(HandBuiltLevel().land(10, 10, 19, 19).site(0, 15, 15).bytes());
    ASSERT_EQ(fairness.sites.size(), 1u);
    EXPECT_EQ(fairness.sites[0].islandLand, 100);
    EXPECT_FALSE(fairness.sites[0].nearestRival);
    EXPECT_FALSE(fairness.ratios);
}

TEST(Fairness, ARadiusPastHalfTheMapCountsEachCellOnce) {
    const std::string allLand = HandBuiltLevel().land(0, 0, 127, 127).site(0, 5, 120).bytes();
    EXPECT_EQ(measureFairness(allLand, 0).sites[0].landNearby, 1);
    EXPECT_EQ(measureFairness(allLand, 1).sites[0].landNearby, 5);
    EXPECT_EQ(measureFairness(allLand, 100).sites[0].landNearby, 128 * 128);
    EXPECT_EQ(measureFairness(allLand, 1000).sites[0].landNearby, 128 * 128);
}

}  // namespace
