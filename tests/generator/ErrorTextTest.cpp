// The result text of whole runs: every error message and how the line report
// is composed after it.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "RunScript.h"

namespace {

// One whole-script failure: the name becomes the test name through CaseName, and the expected text
// is the complete result text.
struct ErrorCase {
    const char* name;
    std::string script;
    std::string expected;
};

class ErrorText : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorText, IsComposedExactly) {
    const ScriptRun run = runScript(GetParam().script);
    EXPECT_EQ(run.result, GetParam().expected);
    EXPECT_TRUE(run.failed);
    // Every failing run here leaves the 616-byte header all zero, even when lines before the
    // failing one set header options.
    EXPECT_EQ(run.header, std::string(616, '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorText,
    ::testing::Values(
        ErrorCase{"Unrecognised", crlf({"// fine", "XY=1"}), "Unrecognised Command! "},
        ErrorCase{"UnrecognisedAfterGoodLines", crlf({"PLAYERS=1", "", "ZZTOP"}), "Unrecognised Command! "},
        ErrorCase{"TooManyParameters", crlf({"//", "landscape=1,2,3,4,5,6,7,8,9,10,11,12,13"}),
                  "Too many parameters! Error on Line 2 - LANDSCAPE=1,2,3,4,5,6,7,8,9,10,11,12,13"},
        ErrorCase{"RndWithoutDash", crlf({"LANDSCAPE=RND(5)"}),
                  "Error in Rnd. Format is RND(1-100)! Error on Line 1 - LANDSCAPE=RND(5)"},
        ErrorCase{"RndNegativeLow", crlf({"LANDSCAPE=RND(-5-3),1"}), "Error on Line 1 - LANDSCAPE=RND(-5-3),1"},
        ErrorCase{"MissingParameter", crlf({"LANDSCAPE=1"}), "Error on Line 1 - LANDSCAPE=1"},
        ErrorCase{"NotANumber", crlf({"SPIRIT=lots"}), "Error on Line 1 - SPIRIT=LOTS"},
        ErrorCase{"Int32Overflow", crlf({"HUGE=2147483648"}), "Error on Line 1 - HUGE=2147483648"},
        ErrorCase{"RangeSizeOverflow", crlf({"LANDSCAPE=RND(0-32767),1"}),
                  "Error on Line 1 - LANDSCAPE=RND(0-32767),1"},
        ErrorCase{"PlayersOverflowAByte", crlf({"PLAYERS=256"}), "Error on Line 1 - PLAYERS=256"},
        // A negative level value is no header byte: reported one past the last
        // line, which after a final CR LF is the added blank one.
        ErrorCase{"NegativeLevelValue", crlf({"LANDSCAPE=-1,0"}), "Error on Line 3 - "},
        ErrorCase{"NegativeLevelValueNoFinalLineEnd", "LANDSCAPE = -1, 0", "Error on Line 2 - LANDSCAPE=-1,0"},
        ErrorCase{"CustomObjectOutsideGrid", crlf({"OBJECT=1,1,1,1,128,0,128,0"}),
                  "Error on Line 1 - OBJECT=1,1,1,1,128,0,128,0"},
        ErrorCase{"CustomObjectOnNoLand", crlf({"OBJECT=1,1,1,1,0,0,127,127"}),
                  "Insufficient land for custom object! Error on Line 1 - OBJECT=1,1,1,1,0,0,127,127"}),
    CaseName{});

TEST(ScriptLimits, MoreThan200LinesFailsBeforeAnythingRuns) {
    const ScriptRun run = runScript(linesOf(200, "PLAYERS=2"));  // the cut adds line 201
    EXPECT_EQ(run.result, "Error on Line 201 - ");
    EXPECT_EQ(run.steps, 0);
    EXPECT_EQ(run.progressLog, "");
}

TEST(ScriptLimits, TwoHundredLinesWithoutFinalLineEndRun) {
    std::string text = linesOf(200, "PLAYERS=2");
    // Dropping the final CR LF removes the added empty line, which leaves exactly 200 lines, and
    // that count is allowed.
    text.resize(text.size() - 2);
    EXPECT_EQ(runScript(text).result, "Script Processing OK");
}

TEST(ScriptLimits, MoreThan32767CharactersFails) {
    EXPECT_EQ(runScript("//" + std::string(32766, 'x')).result, "Error on Line 201 - ");
    EXPECT_EQ(runScript("//" + std::string(32765, 'x')).result, "Script Processing OK");
}

TEST(ScriptLimits, ALineReportKeepsNoTextFromAnEarlierRun) {
    Generator generator;
    runScript(generator, crlf({"SPIRIT=lots"}));
    // The earlier run's failing line was "SPIRIT=LOTS". The over-length report that follows must
    // carry empty text instead of that line.
    EXPECT_EQ(runScript(generator, linesOf(201, "//")).result, "Error on Line 201 - ");
}

}  // namespace
