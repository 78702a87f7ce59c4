// Stone heads: the three records and their bytes, the link's object number,
// the search over an unclamped, unordered rectangle, and the choice chain.

#include <map>

#include "PlacementFixture.h"
#include "ScriptFault.h"
#include "placement/Placement.h"

namespace {

class StoneHead : public PlacementFixture {
protected:
    // The defaults place kind 1 with choice 1 and no clearance radius on the single cell (60, 60).
    struct Settings {
        std::int16_t kind = 1, radius = 0, linkByte10 = 0, linkByte11 = 0, linkWord33 = 0, choice = 1;
        std::int16_t xMin = 60, yMin = 60, xMax = 60, yMax = 60;
    };

    // Passes the settings in the order the stone-head command takes them, with the rectangle last
    // and as given.
    void place(const Settings& s) {
        PhaseHarness& h = *harness;
        placement::createStoneHead(
            h.heights(), h.sites(), h.image(), h.counts(), h.run,
            {s.kind, s.radius, s.linkByte10, s.linkByte11, s.linkWord33, s.choice, {s.xMin, s.yMin, s.xMax, s.yMax}});
    }
};

// One call appends three records, the marker, the head and the link, all on the same cell. It
// counts one head and one step.
TEST_F(StoneHead, AppendsMarkerHeadAndLinkAtOneCell) {
    fillLand();
    Settings s;
    s.kind = 1;
    s.linkByte10 = 4;
    s.linkByte11 = 7;
    s.linkWord33 = 10;
    s.choice = 12;
    place(s);

    ASSERT_EQ(objects(), 3);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(cellOf(slot), std::make_pair(60, 60));

    // Position bytes: 2 x 60 and 2 x (127 - 60).
    const int variant = record(1)[8];
    // The marker's byte 8 is not fixed by the settings, so it is read back and only checked to be
    // at most 7.
    EXPECT_LE(variant, 7);
    EXPECT_EQ(record(1), recordWith({{0, 9}, {1, 5}, {2, 255}, {4, 120}, {6, 134}, {8, variant}}));
    // The head's byte 8 carries the choice, 12 here.
    EXPECT_EQ(record(2), recordWith({{0, 2}, {1, 6}, {2, 255}, {4, 120}, {6, 134}, {7, 11}, {8, 12}, {9, 3}, {10, 1}}));
    // The link carries value three at byte 10 and value four at byte 11. It also holds the head's
    // object number 3 at byte 13 and value five tripled, 30, at byte 33.
    EXPECT_EQ(record(3), recordWith({{0, 6},
                                     {1, 6},
                                     {2, 0},
                                     {4, 120},
                                     {6, 134},
                                     {7, 0},
                                     {8, 1},
                                     {10, 4},
                                     {11, 7},
                                     {13, 3},
                                     {33, 30},
                                     {37, 1}}));

    EXPECT_EQ(harness->counts().heads, 1);
    EXPECT_EQ(harness->steps(), 1);
}

struct LinkCase {
    const char* name;
    std::int16_t kind, linkByte11, linkWord33;
    std::uint8_t kindCode, offset11, offset33, offset34;
};

class StoneHeadLink : public StoneHead, public ::testing::WithParamInterface<LinkCase> {};

// The kind picks the code at byte 7 and whether value four reaches byte 11. Value five × 3 is
// stored low byte first at bytes 33 and 34.
TEST_P(StoneHeadLink, CarriesKindValueFourAndTripledValueFive) {
    fillLand();
    const LinkCase& c = GetParam();
    Settings s;
    s.kind = c.kind;
    s.linkByte11 = c.linkByte11;
    s.linkWord33 = c.linkWord33;
    place(s);
    const ObjectRecord link = record(3);
    EXPECT_EQ(link[7], c.kindCode);
    EXPECT_EQ(link[11], c.offset11);
    EXPECT_EQ(link[33], c.offset33);
    EXPECT_EQ(link[34], c.offset34);
}

// Kind 3 writes 1 at byte 11 whatever value four is, and stores 100 × 3 = 300 = 1 × 256 + 44.
// Likewise -1 × 3 = -3 is stored as 0xFFFD, so 0xFD then 0xFF. Kind 9 leaves the code 0 and keeps
// value four.
INSTANTIATE_TEST_SUITE_P(Kinds, StoneHeadLink,
                         ::testing::Values(LinkCase{"PlainKeepsValueFour", 1, 7, 10, 0, 7, 30, 0},
                                           LinkCase{"KindTwo", 2, 7, 10, 3, 1, 30, 0},
                                           LinkCase{"KindThreeIgnoresAnyValueFour", 3, 999, 100, 5, 1, 44, 1},
                                           LinkCase{"OtherSelector", 9, 7, 0, 0, 7, 0, 0},
                                           LinkCase{"NegativeValueFive", 0, 7, -1, 0, 7, 0xFD, 0xFF}),
                         CaseName{});

struct NumberCase {
    int earlierRecords;
    std::uint8_t low, high;
};

class StoneHeadNumber : public StoneHead, public ::testing::WithParamInterface<NumberCase> {};

// Fillers shift the head's position, and the link's bytes 13 and 14 hold its object number low
// byte first.
TEST_P(StoneHeadNumber, LinkPointsAtTheStoneHeadRecord) {
    fillLand();
    appendFillers(GetParam().earlierRecords);
    place({});
    const ObjectRecord link = record(GetParam().earlierRecords + 3);
    EXPECT_EQ(link[13], GetParam().low);
    EXPECT_EQ(link[14], GetParam().high);
}

// The stone head is record earlier + 2; its object number is one more.
INSTANTIATE_TEST_SUITE_P(Numbers, StoneHeadNumber,
                         ::testing::Values(NumberCase{0, 3, 0}, NumberCase{3, 6, 0}, NumberCase{298, 45, 1}));

// With 1999 fillers only the marker fits, yet the head is still counted, as the scatter counters
// are.
TEST_F(StoneHead, IsCountedEvenWhenTheObjectListIsFull) {
    fillLand();
    appendFillers(1999);
    place({});
    EXPECT_EQ(objects(), 2000);
    EXPECT_EQ(record(2000)[0], 9);  // only the marker fitted
    EXPECT_EQ(status().text, "More than 2000 objects generated! ");
    EXPECT_EQ(harness->counts().heads, 1);
}

// Every cell is water, so all 1000 attempts spend their two draws and nothing, not even the
// marker, is appended. The radius of 300, which faults on land, is never reached.
TEST_F(StoneHead, NoLandEndsAfterAThousandAttemptsWithNothingAppended) {
    Settings s;
    s.radius = 300;  // converted only when a land cell is tested
    s.xMin = s.yMin = 0;
    s.xMax = s.yMax = 127;
    const std::mt19937 before = engine();
    place(s);
    EXPECT_EQ(status().text, "Insufficient land for Stonehead! ");
    EXPECT_TRUE(status().failed);
    EXPECT_TRUE(drewExactly(before, 2000));
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(harness->counts().heads, 0);
    EXPECT_EQ(harness->steps(), 1);
}

struct RadiusZeroCase {
    int x, y;
    bool placed;
};

class StoneHeadRadiusZero : public StoneHead, public ::testing::WithParamInterface<RadiusZeroCase> {};

// Radius 0 still spans cell..cell+1, so the site at 50 refuses cells 49 and 50 on each axis and
// lets 48 and 51 through.
TEST_P(StoneHeadRadiusZero, StillRefusesTheSiteAndItsLowerNeighbours) {
    fillLand();
    setPlayers(1);
    setSite(0, 50, 50);
    Settings s;
    s.xMin = s.xMax = static_cast<std::int16_t>(GetParam().x);
    s.yMin = s.yMax = static_cast<std::int16_t>(GetParam().y);
    place(s);
    EXPECT_EQ(objects(), GetParam().placed ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, StoneHeadRadiusZero,
                         ::testing::Values(RadiusZeroCase{50, 50, false}, RadiusZeroCase{49, 50, false},
                                           RadiusZeroCase{50, 49, false}, RadiusZeroCase{49, 49, false},
                                           RadiusZeroCase{51, 50, true}, RadiusZeroCase{50, 51, true},
                                           RadiusZeroCase{48, 50, true}));

// Two players leave both entries unplaced at the origin. Radius 4 at (4, 4) spans 0..9 and reaches
// them, while x = 5 starts at 1.
TEST_F(StoneHead, UnplacedSitesRefuseTheCellsNearTheOrigin) {
    fillLand();
    setPlayers(2);
    Settings s;
    s.radius = 4;
    s.xMin = s.yMin = s.xMax = s.yMax = 4;
    place(s);
    EXPECT_EQ(objects(), 0);
    s.xMin = s.xMax = 5;
    place(s);
    EXPECT_EQ(objects(), 3);
}

// Unlike the scatter commands, the reversed bounds are not swapped, so the land at x = 40 is never
// drawn and the search ends with the failure text.
TEST_F(StoneHead, RectangleIsUsedUnordered) {
    setHeight(40, 60, 40, 60);  // only x = 40 is land; 60..40 draws 41..60
    Settings s;
    s.xMin = 60;
    s.xMax = 40;
    place(s);
    EXPECT_EQ(status().text, "Insufficient land for Stonehead! ");
}

struct FaultCase {
    const char* name;
    std::int16_t linkByte10, linkWord33, choice, radius, xMin;
};

class StoneHeadFaults : public StoneHead, public ::testing::WithParamInterface<FaultCase> {};

// Each case faults before anything is appended. The cases are value three or the choice outside a
// byte, and value five whose triple passes 32767 (11000 × 3 = 33000). The rest are a radius of 256
// once a land cell is tested, and a bound of -1 or 128, which is used without clamping.
TEST_P(StoneHeadFaults, FailTheLine) {
    fillLand();
    const FaultCase& c = GetParam();
    Settings s;
    s.linkByte10 = c.linkByte10;
    s.linkWord33 = c.linkWord33;
    s.choice = c.choice;
    s.radius = c.radius;
    s.xMin = s.xMax = c.xMin;
    EXPECT_THROW(place(s), ScriptFault);
    EXPECT_EQ(objects(), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, StoneHeadFaults,
                         ::testing::Values(FaultCase{"ValueThreeNotAByte", 256, 0, 1, 0, 60},
                                           FaultCase{"ChoiceNotAByte", 0, 0, -1, 0, 60},
                                           FaultCase{"TripledValueFiveOverflows", 0, 11000, 1, 0, 60},
                                           FaultCase{"RadiusNotAByteOnLand", 0, 0, 1, 256, 60},
                                           FaultCase{"NegativeBoundIsNotClamped", 0, 0, 1, 0, -1},
                                           FaultCase{"CellPastTheGrid", 0, 0, 1, 0, 128}),
                         CaseName{});

// Parameters 6, 7, 8 and the final choice for each first choice 1, 2, 3.
struct ChoiceCase {
    const char* name;
    const char* line;
    std::map<int, int> finalChoice;
};

class StoneHeadChoice : public PlacementFixture, public ::testing::WithParamInterface<ChoiceCase> {};

// A twin source on the same seed predicts the first choice, then the run is restarted on that
// seed. The 40 seeds must cover all three first choices.
TEST_P(StoneHeadChoice, TestsAreChainedOnTheCurrentValue) {
    std::map<int, int> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource twin(seed);
        const int first = twin.randomInteger(1, 3);

        restart(seed);
        fillLand();
        harness->runLine(GetParam().line);
        seen[first] = record(2)[8];
        EXPECT_EQ(record(2)[8], GetParam().finalChoice.at(first)) << "first choice " << first;
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Each test compares the current value, so one step can feed the next. With 3,5,7, a first choice
// of 1 becomes 3, the test for 2 misses, and the test for 3 turns it into 7. With 2,3,9, every
// start ends at 9.
INSTANTIATE_TEST_SUITE_P(
    Chains, StoneHeadChoice,
    ::testing::Values(ChoiceCase{"AlwaysNine", "HEAD=1,0,0,0,0,2,3,9,60,60,60,60", {{1, 9}, {2, 9}, {3, 9}}},
                      ChoiceCase{"SixGivesThree", "HEAD=1,0,0,0,0,3,5,7,60,60,60,60", {{1, 7}, {2, 5}, {3, 7}}},
                      ChoiceCase{"SixGivesOne", "HEAD=1,0,0,0,0,1,4,8,60,60,60,60", {{1, 1}, {2, 4}, {3, 8}}}),
    CaseName{});

}  // namespace
