// What the editors offer beside the checker: the repairs it names, the
// parameter under the cursor with its meaning, the command forms, and the
// map's rectangle written into a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "script/CommandTable.h"
#include "script/LineRectangle.h"
#include "script/ParameterHelp.h"
#include "script/QuickFixes.h"
#include "script/RectangleEdit.h"
#include "script/ScriptChecker.h"

namespace {

using script::CellRectangle;

// The script with the edit made, line by line as written.
std::string applied(const std::string& script, const script::LineEdit& edit) {
    std::size_t start = 0;
    for (int line = 1; line < edit.line; ++line) start = script.find("\r\n", start) + 2;
    std::string result = script;
    // edit.length characters are replaced. A tab of length 1 can become four blanks, so the script
    // may grow.
    result.replace(start + static_cast<std::size_t>(edit.column - 1), static_cast<std::size_t>(edit.length),
                   edit.replacement);
    return result;
}

struct FixCase {
    const char* name;
    std::string script;
    const char* title;
    std::string fixed;
};

class QuickFixOfAFinding : public ::testing::TestWithParam<FixCase> {};

// The first finding's one repair, applied, gives the script meant, and the
// checker then has nothing of that kind left to say on the line.
TEST_P(QuickFixOfAFinding, PutsTheLineRight) {
    const FixCase& fix = GetParam();
    const std::vector<script::Diagnostic> found = script::checkScript(fix.script, 2);
    ASSERT_FALSE(found.empty());
    // The repair used is the first finding that offers any fix, which need not be the first
    // finding of all.
    const auto repairable = std::find_if(found.begin(), found.end(), [&](const script::Diagnostic& diagnostic) {
        return !script::quickFixes(fix.script, diagnostic).empty();
    });
    ASSERT_NE(repairable, found.end());
    const std::vector<script::LineFix> fixes = script::quickFixes(fix.script, *repairable);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes.front().title, fix.title);
    const std::string repaired = applied(fix.script, fixes.front().edit);
    EXPECT_EQ(repaired, fix.fixed);
    // Other lines may keep their findings. Only the repaired line must be left with nothing
    // fixable.
    for (const script::Diagnostic& left : script::checkScript(repaired, 2))
        EXPECT_TRUE(left.line != repairable->line || script::quickFixes(repaired, left).empty()) << left.message;
}

// BlanksAndTabs shows that each tab becomes four blanks wherever it stands: two blanks, a tab and
// a blank give 2+4+1 = 7. For "ISLANDS=", the value would start one column late, so the repair
// names the keyword with its "=".
INSTANTIATE_TEST_SUITE_P(
    Findings, QuickFixOfAFinding,
    ::testing::Values(
        FixCase{"MisspeltCommand", "PLAYERS=2\r\nILSAND=1,0,5,9,10,10,60,60\r\n", "Write ISLAND",
                "PLAYERS=2\r\nISLAND=1,0,5,9,10,10,60,60\r\n"},
        FixCase{"TabBeforeTheCommand", "PLAYERS=2\r\n\tSMOOTH=1\r\n", "Indent with blanks instead of tabs",
                "PLAYERS=2\r\n    SMOOTH=1\r\n"},
        FixCase{"BlanksAndTabs", "PLAYERS=2\r\n  \t SMOOTH=1\r\n", "Indent with blanks instead of tabs",
                "PLAYERS=2\r\n       SMOOTH=1\r\n"},
        FixCase{"ByteOrderMark", "\xEF\xBB\xBFPLAYERS=2\r\n", "Remove the byte order mark", "PLAYERS=2\r\n"},
        FixCase{"KeywordMovesTheValue", "PLAYERS=2\r\nISLANDS=1,0,5,9,10,10,60,60\r\n",
                "Write ISLAND=", "PLAYERS=2\r\nISLAND=1,0,5,9,10,10,60,60\r\n"},
        FixCase{"KeywordWithoutEquals", "PLAYERS=2\r\nSTAT=ON\r\n", "Write STATS=", "PLAYERS=2\r\nSTATS=ON\r\n"},
        FixCase{"IgnoredValues", "PLAYERS=2\r\nSMOOTH=1,5, 7\r\n", "Remove the values SMOOTH ignores",
                "PLAYERS=2\r\nSMOOTH=1\r\n"}),
    CaseName{});

// A script whose findings each lack a single repair, such as a list one value short. If the
// checker found nothing here, the loop would pass without checking anything.
TEST(QuickFixes, NoneWhereTheCheckerNamesNoSingleRepair) {
    const std::string script = "PLAYERS=9\r\nRSITE=7,3,8,10,10,50,50\r\nISLAND=1,0,5,9,10,10,60\r\n";
    for (const script::Diagnostic& diagnostic : script::checkScript(script, 2))
        EXPECT_TRUE(script::quickFixes(script, diagnostic).empty()) << diagnostic.message;
}

// index is a 0-based character offset into the line, not the 1-based column the edits use.
struct HelpCase {
    const char* name;
    std::string line;
    int index;
    std::optional<std::string> described;
};

class ValueUnderTheCursor : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ValueUnderTheCursor, NamesItsParameterAndRange) {
    const std::optional<script::ValueHelp> help = script::valueAt(GetParam().line, GetParam().index);
    EXPECT_EQ(help ? std::optional(script::describe(*help)) : std::nullopt, GetParam().described);
}

// Counting from 0 in "ISLAND=1,0,25,9,...", offset 11 is the "2" of the third value. An offset at
// the line's end, or just after a comma, names the value being typed there. In "SMOOTH=1,2",
// offset 9 is a second value SMOOTH has no parameter for, so the answer is nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValueUnderTheCursor,
    ::testing::Values(
        HelpCase{"ThirdValue", "ISLAND=1,0,25,9,10,10,60,60", 11, "ISLAND parameter 3, size: island diameter in cells"},
        HelpCase{"RightAfterAValue", "ISLAND=1,0,25", 13, "ISLAND parameter 3, size: island diameter in cells"},
        HelpCase{"AfterAComma", "ISLAND=1,0,", 11, "ISLAND parameter 3, size: island diameter in cells"},
        HelpCase{"BlanksAsWritten", "  rsite = 0 , 3", 14, "RSITE parameter 2, radius: a distance in cells"},
        HelpCase{"Coordinate", "TREES=5,10,RND(20-30),90,90", 14,
                 "TREES parameter 3, yMin: cell row, 0 to 127, north to south"},
        HelpCase{"CountReadsTheLowValue", "SMOOTH=RND(1-3)", 8,
                 "SMOOTH parameter 1, passes: how many times the line's work is done; only the low value is read: "
                 "RND(a-b) gives a"},
        HelpCase{"SingleValue", "STATS=ON", 6, "STATS value: ON turns it on, anything else off"},
        HelpCase{"OnTheKeyword", "ISLAND=1", 3, std::nullopt},
        HelpCase{"PastTheParameters", "SMOOTH=1,2", 9, std::nullopt},
        HelpCase{"Comment", "// ISLAND=1", 10, std::nullopt}, HelpCase{"NoCommand", "XY=1", 3, std::nullopt}),
    CaseName{});

// findCommand takes just the two letters here. The same form is what CommandHelp's usage strings
// show.
TEST(CommandForms, NameEveryParameterInOrder) {
    EXPECT_EQ(script::commandForm(*script::findCommand("IS")), "ISLAND=count,shape,size,height,x1,y1,x2,y2");
    EXPECT_EQ(script::commandForm(*script::findCommand("ST")), "STATS=ON|OFF");
    EXPECT_EQ(script::commandForm(*script::findCommand("VE")), "VERSION=text");
    EXPECT_EQ(script::commandForm(*script::findCommand("SP")), "SPIRIT=number");
    for (const script::Command& command : script::commands())
        EXPECT_TRUE(script::commandForm(command).starts_with(std::string(command.keyword) + "=")) << command.keyword;
}

struct RectangleCase {
    const char* name;
    std::string line;
    std::optional<std::string> written;
};

class RectangleIntoALine : public ::testing::TestWithParam<RectangleCase> {};

// Four distinct values, so a swapped or shifted corner shows up as a mismatch.
const CellRectangle Chosen{12, 34, 56, 78};

// Reading back the written line checks that the rectangle landed in the corner slots and nowhere
// else.
TEST_P(RectangleIntoALine, ReplacesOnlyTheRectangle) {
    const std::optional<std::string> written = script::lineWithRectangle(GetParam().line, Chosen);
    EXPECT_EQ(written, GetParam().written);
    if (written) {
        EXPECT_EQ(script::rectangleOfLine(*written), std::optional(Chosen));
    }
}

// Each corner's text is replaced where it stands, keeping the blanks around it, so "RND(0-9) "
// becomes "12 ". Corners that are short or absent are appended, but a missing value before the
// rectangle, or an RND with no range in a corner, gives no line.
INSTANTIATE_TEST_SUITE_P(
    Lines, RectangleIntoALine,
    ::testing::Values(RectangleCase{"Island", "ISLAND=3,1,20,100,0,0,127,127", "ISLAND=3,1,20,100,12,34,56,78"},
                      RectangleCase{"KeepsBlanksAndRanges", "  island = RND(1-3), 1, 20,100, RND(0-9) , 0,127,127",
                                    "  island = RND(1-3), 1, 20,100, 12 , 34,56,78"},
                      RectangleCase{"Site", "RSITE=0,3,8,14,14,52,52", "RSITE=0,3,8,12,34,56,78"},
                      RectangleCase{"Trees", "TREES=2.5,1,2,3,4", "TREES=2.5,12,34,56,78"},
                      RectangleCase{"HeadTwelfth", "HEAD=1,12,1,1,5,1,1,1,10,20,30,40",
                                    "HEAD=1,12,1,1,5,1,1,1,12,34,56,78"},
                      RectangleCase{"Object", "OBJECT=5,4,5,255,1,2,3,4", "OBJECT=5,4,5,255,12,34,56,78"},
                      RectangleCase{"MissingCornersAdded", "WILDIES=5,0,0", "WILDIES=5,12,34,56,78"},
                      RectangleCase{"WholeRectangleAdded", "ISLAND=1,0,5,9", "ISLAND=1,0,5,9,12,34,56,78"},
                      RectangleCase{"AfterATrailingComma", "ISLAND=1,0,5,9,", "ISLAND=1,0,5,9,12,34,56,78"},
                      RectangleCase{"ValueBeforeTheRectangleMissing", "ISLAND=1,0,5", std::nullopt},
                      RectangleCase{"NoRectangle", "SMOOTH=2", std::nullopt},
                      RectangleCase{"Comment", "// TREES=1,0,0,9,9", std::nullopt},
                      RectangleCase{"UnreadableList", "TREES=1,RND(5),0,9,9", std::nullopt}),
    CaseName{});

// The answer is the 1-based position of the first of the four corners, and 0 for a command without
// a rectangle. The spans in LineRectangleSpanTest start at this value.
TEST(RectangleParameter, IsTheFirstOfFourCoordinates) {
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("IS")), 5);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("RS")), 4);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("WI")), 2);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("TR")), 2);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("HE")), 9);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("OB")), 5);
    EXPECT_EQ(script::rectangleParameter(*script::findCommand("SM")), 0);
}

}  // namespace
