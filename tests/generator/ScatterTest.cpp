// Wildies and trees: the rectangle, the number of attempts from the density,
// attempts that find only water, the clearance from the sites, the tree kind
// draw, and the object limit.

#include "PlacementFixture.h"
#include "ScriptFault.h"
#include "placement/Placement.h"

namespace {

using placement::CellRectangle;

// createWildies or createTrees.
using ScatterPhase = decltype(&placement::createWildies);

// Wildies and trees on the fixture's run state.
class ScatterFixture : public PlacementFixture {
protected:
    // Runs one placement phase on the harness's height grid, site table, object image, placed
    // counts and run state, so both commands share one call path and the same density and
    // rectangle arguments.
    void scatter(ScatterPhase phase, float density, CellRectangle rectangle) {
        PhaseHarness& h = *harness;
        phase(h.heights(), h.sites(), h.image(), h.counts(), h.run, density, rectangle);
    }
    void wildies(float density, CellRectangle rectangle) { scatter(placement::createWildies, density, rectangle); }
    void trees(float density, CellRectangle rectangle) { scatter(placement::createTrees, density, rectangle); }

    // The land cells a scatter counts in `rectangle`, read from its attempts:
    // at density 100 it makes one per land cell and one more, and without
    // players each attempt places the wildie on the land it finds.
    int landCountedIn(CellRectangle rectangle) {
        const int before = objects();
        wildies(100, rectangle);
        return objects() - before - 1;
    }
};

// The two scattering commands, so each behaviour is checked for both.
struct ScatterCommand {
    const char* name;
    ScatterPhase create;
    // Pointer to the member of PlacedCounts that this command raises, read back through counter()
    // so one test body can check either wildies or trees.
    std::int16_t placement::PlacedCounts::*counter;
    int extraDrawsPerObject;  // the tree kind
};

const ScatterCommand Wildies{"Wildies", placement::createWildies, &placement::PlacedCounts::wildies, 0};
// Trees spend one more draw per placed object than wildies, for the kind 1..3 that
// TreeKindsAreAllThree counts.
const ScatterCommand Trees{"Trees", placement::createTrees, &placement::PlacedCounts::trees, 1};

// Runs each test once per command, building the rectangle from plain ints narrowed to 16 bits.
class Scatter : public ScatterFixture, public ::testing::WithParamInterface<ScatterCommand> {
protected:
    void scatter(float density, int xMin, int yMin, int xMax, int yMax) {
        ScatterFixture::scatter(GetParam().create, density,
                                {static_cast<std::int16_t>(xMin), static_cast<std::int16_t>(yMin),
                                 static_cast<std::int16_t>(xMax), static_cast<std::int16_t>(yMax)});
    }
    // Reads the selected counter from the harness's counts through the member pointer.
    int counter() { return harness->counts().*GetParam().counter; }
};

// Every cell is water, so the land count is 0 and the formula below gives one attempt (0 / 100 +
// 1). That attempt spends 32001 cell draws of two values each, places nothing and still counts as
// one step.
TEST_P(Scatter, AttemptThatDrawsOnlyWaterPlacesNothing) {
    const std::mt19937 before = engine();
    scatter(50, 0, 0, 127, 127);
    EXPECT_TRUE(drewExactly(before, 2 * 32001));
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(harness->steps(), 1);
}

TEST_P(Scatter, OnlyAttemptsThatPlaceDrawMoreThanTheCell) {
    setHeight(60, 60, 60, 60);
    setPlayers(1);
    setSite(0, 62, 62);  // within radius 3
    std::mt19937 before = engine();
    scatter(0, 60, 60, 60, 60);
    EXPECT_TRUE(drewExactly(before, 2));
    EXPECT_EQ(objects(), 0);

    setSite(0, 100, 100);
    before = engine();
    scatter(0, 60, 60, 60, 60);
    EXPECT_TRUE(drewExactly(before, 2 + static_cast<unsigned>(GetParam().extraDrawsPerObject)));
    EXPECT_EQ(objects(), 1);
    EXPECT_EQ(counter(), 1);
}

// 1998 fillers leave room for two objects. The counter still reaches all five attempts while the
// list stops at 2000, the status carries the overflow text and fails, and the list is closed.
TEST_P(Scatter, CounterKeepsRisingWhenTheObjectListIsFull) {
    setHeight(10, 10, 19, 19);
    appendFillers(1998);
    scatter(4, 10, 10, 19, 19);  // 100 land cells: 5 attempts
    EXPECT_EQ(objects(), 2000);
    EXPECT_EQ(counter(), 5);
    EXPECT_EQ(status().text, "More than 2000 objects generated! ");
    EXPECT_TRUE(status().failed);
    EXPECT_TRUE(objectListClosed());
}

INSTANTIATE_TEST_SUITE_P(Commands, Scatter, ::testing::Values(Wildies, Trees), CaseName{});

struct AttemptCase {
    const char* name;
    int landCells;
    float density;
    int attempts;
};

class ScatterAttempts : public ScatterFixture, public ::testing::WithParamInterface<AttemptCase> {};

// Without players every attempt on land places one wildie, so the wildies
// count the attempts.
TEST_P(ScatterAttempts, AreOneMoreThanTheRoundedShareOfLand) {
    const AttemptCase& c = GetParam();
    // Lays cells down in columns from x = 10: cell / 128 picks the column and cell % 128 the row.
    // So 1000 cells fill x = 10..16 and 104 rows of x = 17, all inside the rectangle 10..17 by
    // 0..127.
    for (int cell = 0; cell < c.landCells; ++cell) setHeight(10 + cell / 128, cell % 128, 10 + cell / 128, cell % 128);
    wildies(c.density, {10, 0, 17, 127});
    EXPECT_EQ(objects(), c.attempts);
    EXPECT_EQ(harness->counts().wildies, c.attempts);
    EXPECT_EQ(harness->steps(), 1);
    // Rechecks the land count the density worked on by running a density-100 scatter over the same
    // rectangle.
    EXPECT_EQ(landCountedIn({10, 0, 17, 127}), c.landCells);
}

// The cases fit this rule: attempts = density × land, rounded half to even, divided by 100 with
// truncation, plus one. For example, 199 × 0.5 = 99.5 → 100 → 1 → 2, and 197 × 0.5 = 98.5 → 98 → 0
// → 1. For -1 × 1000 = -1000 → -10 → -9, there is no attempt at all.
INSTANTIATE_TEST_SUITE_P(Densities, ScatterAttempts,
                         ::testing::Values(AttemptCase{"TenPercentOfAThousand", 1000, 10.0f, 101},
                                           AttemptCase{"HalfOf199RoundsUpToOneHundred", 199, 0.5f, 2},
                                           AttemptCase{"HalfOf201RoundsDownToEven", 201, 0.5f, 2},
                                           AttemptCase{"JustBelowOneHundred", 197, 0.5f, 1},
                                           AttemptCase{"OnePercentOf150", 150, 1.0f, 2},
                                           AttemptCase{"ZeroDensity", 1000, 0.0f, 1},
                                           AttemptCase{"SmallNegativeProductTruncatesToZero", 100, -0.5f, 1},
                                           AttemptCase{"NegativeDensity", 1000, -1.0f, 0}),
                         CaseName{});

struct ClearanceCase {
    const char* name;
    int siteX, siteY;
    int x, y;
    bool placed;
};

class ScatterClearance : public ScatterFixture, public ::testing::WithParamInterface<ClearanceCase> {};

TEST_P(ScatterClearance, KeepsRadiusThreeFromEverySiteEntry) {
    const ClearanceCase& c = GetParam();
    fillLand();
    setPlayers(1);
    setSite(0, c.siteX, c.siteY);
    const auto x = static_cast<std::int16_t>(c.x);
    const auto y = static_cast<std::int16_t>(c.y);
    // Density 0 gives one attempt, and the one-cell rectangle fixes the cell it draws.
    wildies(0, {x, y, x, y});
    EXPECT_EQ(objects(), c.placed ? 1 : 0);
}

// A site blocks the cell when it lies within cell-3..cell+4 on both axes. From (46, 46) the window
// reaches 50, but from (45, 45) only 49; from (53, 53) it starts at 50, from (54, 54) at 51. An
// entry not yet placed sits at the origin, which (3, 3) reaches and (4, 3) misses on x.
INSTANTIATE_TEST_SUITE_P(Cells, ScatterClearance,
                         ::testing::Values(ClearanceCase{"FourBelow", 50, 50, 46, 46, false},
                                           ClearanceCase{"FiveBelow", 50, 50, 45, 45, true},
                                           ClearanceCase{"ThreeAbove", 50, 50, 53, 53, false},
                                           ClearanceCase{"FourAbove", 50, 50, 54, 54, true},
                                           ClearanceCase{"UnplacedEntryAtTheOrigin", 0, 0, 3, 3, false},
                                           ClearanceCase{"PastTheUnplacedEntry", 0, 0, 4, 3, true}),
                         CaseName{});

// Without players nothing is checked between objects, so both commands put all three records on
// (60, 60). The wildie's first three bytes are fixed, while the tree's first byte is its drawn
// kind 1..3.
TEST_F(ScatterFixture, TreesAndWildiesDoNotAvoidEachOther) {
    setHeight(60, 60, 60, 60);
    wildies(0, {60, 60, 60, 60});
    trees(0, {60, 60, 60, 60});
    wildies(0, {60, 60, 60, 60});
    ASSERT_EQ(objects(), 3);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(cellOf(slot), std::make_pair(60, 60));
    EXPECT_EQ(record(1)[0], 1);
    EXPECT_EQ(record(1)[1], 1);
    EXPECT_EQ(record(1)[2], 255);
    EXPECT_GE(record(2)[0], 1);
    EXPECT_LE(record(2)[0], 3);
    EXPECT_EQ(record(2)[1], 5);
    EXPECT_EQ(record(2)[2], 255);
}

// 128 × 128 = 16384 land cells at density 1 give 16384 / 100 = 163 plus one, 164 attempts. Index 0
// of kinds counts trees of kind 0, which must not occur.
TEST_F(ScatterFixture, TreeKindsAreAllThree) {
    fillLand();
    trees(1, {0, 0, 127, 127});  // 164 attempts
    std::array<int, 4> kinds{};
    for (int slot = 1; slot <= objects(); ++slot) ++kinds[record(slot)[0]];
    EXPECT_EQ(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(kinds[3], 0);
    EXPECT_EQ(harness->counts().trees, objects());
}

struct RectangleCase {
    const char* name;
    std::int16_t xMin, xMax;
    int landCells;  // -1: the line fails
};

class ScatterRectangle : public ScatterFixture, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(ScatterRectangle, ClampsTheLowerBoundAndOrders) {
    const RectangleCase& c = GetParam();
    fillLand();
    // A negative expected count marks a rectangle the line rejects, and the fault must come before
    // any object is appended.
    if (c.landCells < 0) {
        EXPECT_THROW(wildies(10, {c.xMin, 0, c.xMax, 0}), ScriptFault);
        EXPECT_EQ(objects(), 0);
    } else {
        EXPECT_EQ(landCountedIn({c.xMin, 0, c.xMax, 0}), c.landCells);
    }
}

// The low x is clamped to 0..127 before the bounds are ordered: -3..5 becomes 0..5 (6 cells), and
// 200..100 becomes 127..100 and then 100..127 (28 cells). In 5..-1, ordering moves -1 into the low
// place after the clamp, so it faults like a high bound past 127.
INSTANTIATE_TEST_SUITE_P(Bounds, ScatterRectangle,
                         ::testing::Values(RectangleCase{"Reversed", 90, 10, 81},
                                           RectangleCase{"NegativeLowBound", -3, 5, 6},
                                           RectangleCase{"LowBoundPastTheGridThenOrdered", 200, 100, 28},
                                           RectangleCase{"HighBoundPastTheGrid", 0, 128, -1},
                                           RectangleCase{"HighBoundPastAByte", 0, 300, -1},
                                           RectangleCase{"NegativeHighBoundMovedLow", 5, -1, -1}),
                         CaseName{});

// The rectangle reaches row 127 but land ends at row 124, so the density works on 8 × 125 = 1000
// land cells, not on the rectangle's area.
TEST_F(ScatterFixture, DensityTooLargeForTheAttemptCountFailsTheLine) {
    setHeight(10, 0, 17, 124);                                      // 1000 land cells
    EXPECT_THROW(wildies(1.0e7f, {10, 0, 17, 127}), ScriptFault);   // product past 32 bits
    EXPECT_THROW(wildies(4000.0f, {10, 0, 17, 127}), ScriptFault);  // N = 40000
}

// The random text RND(10-50) is read as its low value 10, giving 10 × 100 / 100 + 1 = 11 wildies
// on the 100 land cells. Likewise 2.5 gives 250 / 100 + 1 = 3 trees. Each command adds its own
// progress line ended by CR LF.
TEST_F(ScatterFixture, HandlersReadTheDensityFromTheLowText) {
    setHeight(0, 0, 9, 9);
    harness->runLine("WILDIES=RND(10-50),0,0,9,9");
    EXPECT_EQ(harness->counts().wildies, 11);
    harness->runLine("TREES=2.5,0,0,9,9");
    EXPECT_EQ(harness->counts().trees, 3);
    EXPECT_EQ(harness->progress.text(), "Creating Wildies\r\nCreating Trees\r\n");
}

}  // namespace
