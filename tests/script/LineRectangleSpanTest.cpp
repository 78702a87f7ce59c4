// Where a line's rectangle values are written, for replacing them with a
// rectangle picked on the map.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseName.h"
#include "script/LineRectangle.h"
#include "script/LineRectangleSpan.h"

namespace {

// values is the text expected under the span, or empty when no span should be found.
struct SpanCase {
    const char* name;
    std::string line;
    std::optional<std::string> values;  // the text the span covers
};

class RectangleSpanOfLine : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RectangleSpanOfLine, CoversTheFourCornerValuesAsWritten) {
    const SpanCase& c = GetParam();
    const std::optional<script::TextSpan> span = script::rectangleSpanOfLine(c.line);
    // Asserted first so the substr below only runs when a span is expected. from is inclusive and
    // to exclusive, so to - from is the length.
    ASSERT_EQ(span.has_value(), c.values.has_value());
    if (span) {
        EXPECT_EQ(c.line.substr(span->from, span->to - span->from), *c.values);
    }
}

// The span runs from the first character of the first corner to the last character of the fourth,
// so the inner blanks in "10 , 20, 60, 70" stay and the trailing blanks fall outside. An empty
// fourth value still counts, and "1,2,3," ends at the comma. Three corners, a command with no
// rectangle, or a text value such as DESCRIPTION's give none.
INSTANTIATE_TEST_SUITE_P(
    Lines, RectangleSpanOfLine,
    ::testing::Values(
        SpanCase{"Island", "ISLAND=3,1,20,100,10,20,60,70", "10,20,60,70"},
        SpanCase{"Site", "RSITE=0,3,8,14,14,52,52", "14,14,52,52"},
        SpanCase{"Wildies", "WILDIES=2,0,0,127,127", "0,0,127,127"},
        SpanCase{"Trees", "TREES=2.5,100,90,20,10", "100,90,20,10"},
        SpanCase{"Head", "HEAD=1,12,1,1,5,1,1,1,10,20,30,40", "10,20,30,40"},
        SpanCase{"Object", "OBJECT=5,4,5,255,RND(10-20),30,RND(40-50),35", "RND(10-20),30,RND(40-50),35"},
        SpanCase{"BlanksAndCase", "  island = 3, 1, 20, 100,  10 , 20, 60, 70  ", "10 , 20, 60, 70"},
        SpanCase{"ValuesAfterTheRectangleStay", "ISLAND=3,1,20,100,10,20,60,70,99", "10,20,60,70"},
        // Values the command cannot read are still where the rectangle goes.
        SpanCase{"Unreadable", "WILDIES=2,a,b,c,d", "a,b,c,d"}, SpanCase{"EmptyLast", "TREES=2,1,2,3,", "1,2,3,"},
        SpanCase{"MissingCorner", "ISLAND=1,0,5,9,10,10,20", std::nullopt},
        SpanCase{"NotARectangleCommand", "SMOOTH=2", std::nullopt}, SpanCase{"Players", "PLAYERS=2", std::nullopt},
        SpanCase{"Text", "DESCRIPTION=10,20,30,40", std::nullopt},
        SpanCase{"Comment", "// ISLAND=1,0,5,9,10,10,20,20", std::nullopt}, SpanCase{"Empty", "", std::nullopt}),
    CaseName{});

// A picked rectangle written into the span is the rectangle the line then reads.
TEST(RectangleSpanOfLine, WritingAPickedRectangleThereMakesItTheLinesRectangle) {
    // These lines include blanks around a corner, a trailing "// x" and an RND before the
    // rectangle, none of which may move the span off the corners.
    for (std::string line : {"ISLAND=3,2,20,100,0,0,5,5", "RSITE=1,3,8, 0 ,0,5,5 // x", "HEAD=1,12,1,1,5,1,1,1,0,0,9,9",
                             "WILDIES=2,RND(1-3),0,5,5", "OBJECT=1,1,1,1,0,0,4,4"}) {
        const auto span = script::rectangleSpanOfLine(line);
        ASSERT_TRUE(span) << line;
        // The span's from/to pair is used directly as the position and length to replace.
        line.replace(span->from, span->to - span->from, "12,34,56,78");
        EXPECT_EQ(script::rectangleOfLine(line), (script::CellRectangle{12, 34, 56, 78})) << line;
    }
}

}  // namespace
