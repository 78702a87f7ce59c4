// The rectangle a line works within, clamped and ordered as its command does.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseName.h"
#include "script/LineRectangle.h"

namespace {

using script::CellRectangle;

struct LineCase {
    const char* name;
    std::string line;
    std::optional<CellRectangle> expected;
};

class RectangleOfLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RectangleOfLine, AsTheCommandReadsIt) {
    EXPECT_EQ(script::rectangleOfLine(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RectangleOfLine,
    ::testing::Values(
        LineCase{"Island", "ISLAND=3,1,20,100,10,20,60,70", CellRectangle{10, 20, 60, 70}},
        LineCase{"BlanksAndCase", "  island = 3, 1, 20, 100, 10, 20, 60, 70", CellRectangle{10, 20, 60, 70}},
        LineCase{"IslandCornersSwapped", "ISLAND=1,0,5,9,90,80,30,40", CellRectangle{30, 40, 90, 80}},
        // The first corner is clamped into the map, the second is not: its
        // part outside the map is cut off here.
        LineCase{"IslandFirstCornerClamped", "ISLAND=1,0,5,9,-20,200,30,40", CellRectangle{0, 40, 30, 127}},
        LineCase{"IslandSecondCornerOutside", "ISLAND=1,0,5,9,100,100,300,-5", CellRectangle{100, 0, 127, 100}},
        LineCase{"Site", "RSITE=0,3,8,14,14,52,52", CellRectangle{14, 14, 52, 52}},
        LineCase{"Wildies", "WILDIES=2,0,0,127,127", CellRectangle{0, 0, 127, 127}},
        LineCase{"TreesReversed", "TREES=2.5,100,90,20,10", CellRectangle{20, 10, 100, 90}},
        LineCase{"Head", "HEAD=1,12,1,1,5,1,1,1,10,20,30,40", CellRectangle{10, 20, 30, 40}},
        // HEAD and OBJECT draw between the values as given: a reversed pair
        // gives the high value + 1 up to the low one.
        LineCase{"HeadReversed", "HEAD=1,12,1,1,5,1,1,1,30,40,10,20", CellRectangle{11, 21, 30, 40}},
        LineCase{"ObjectRange", "OBJECT=5,4,5,255,RND(10-20),30,RND(40-50),35", CellRectangle{10, 30, 50, 35}},
        LineCase{"RangeWidensTheRectangle", "ISLAND=1,0,5,9,RND(5-15),10,60,RND(60-90)", CellRectangle{5, 10, 60, 90}},
        LineCase{"ReversedRange", "WILDIES=2,RND(20-10),0,50,50", CellRectangle{11, 0, 50, 50}},
        LineCase{"ObjectWhollyOutside", "OBJECT=1,1,1,1,200,200,300,300", std::nullopt},
        LineCase{"NotARectangleCommand", "SMOOTH=2", std::nullopt},
        LineCase{"Comment", "// ISLAND=1,0,5,9,10,10,20,20", std::nullopt},
        LineCase{"MissingCorner", "ISLAND=1,0,5,9,10,10,20", std::nullopt},
        LineCase{"NotANumber", "ISLAND=1,0,5,9,10,ten,20,20", std::nullopt},
        LineCase{"RndWithoutDash", "TREES=1,RND(5),0,9,9", std::nullopt}),
    CaseName{});

}  // namespace
