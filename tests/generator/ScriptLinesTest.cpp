// Cutting a script into CR LF lines and normalising a line.

#include "script/ScriptLines.h"

#include <gtest/gtest.h>

using script::cutLines;

// cutLines appends a blank and CR LF to the text it is given, then splits only on CR LF. A lone LF
// or CR stays inside a line, and nothing after the final CR LF becomes a line.
TEST(CutLines, AppendsABlankLineEndAndSplitsOnCrLfOnly) {
    std::string text = "AB\r\nC\nD\rE";
    const auto lines = cutLines(text, 200);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], "AB");
    EXPECT_EQ((*lines)[1], "C\nD\rE ");
    EXPECT_EQ(text, "AB\r\nC\nD\rE \r\n");
}

TEST(CutLines, AFinalCrLfGivesOneMoreBlankLine) {
    std::string text = "A\r\n";
    const auto lines = cutLines(text, 200);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"A", " "}));
}

// 199 "//" lines plus one more make 200, and the appended CR LF adds no line. Ending the body with
// CR LF instead adds a blank 201st line, over the limit of 200.
TEST(CutLines, TwoHundredLinesIsTheLimit) {
    std::string body;
    for (int i = 0; i < 199; ++i) body += "//\r\n";
    std::string twoHundred = body + "//";
    std::string twoHundredAndOne = body + "//\r\n";
    EXPECT_TRUE(cutLines(twoHundred, 200));
    EXPECT_FALSE(cutLines(twoHundredAndOne, 200));
}

// Only spaces are removed; a tab stays, and a byte above 127 is left unchanged while ASCII letters
// are upper-cased.
TEST(NormaliseLine, UpperCasesAndRemovesBlanksButKeepsTabs) {
    EXPECT_EQ(script::normaliseLine("  is land = 1, 2 "), "ISLAND=1,2");
    EXPECT_EQ(script::normaliseLine("a\tb"), "A\tB");
    EXPECT_EQ(script::normaliseLine("\xe9x"), "\xe9X");
}

TEST(IsSkipped, BlankAndCommentLines) {
    EXPECT_TRUE(script::isSkipped(""));
    EXPECT_TRUE(script::isSkipped("//ANYTHING"));
    EXPECT_FALSE(script::isSkipped("/X"));
    EXPECT_FALSE(script::isSkipped("\t//"));
}

// Columns count from 1, so column 8 of "ISLAND=5" is the 5. A column past the end gives empty text
// and a false flag, and a lone O at column 7 reads false where ONWARD reads true.
TEST(ValueColumns, PastTheEndIsEmpty) {
    EXPECT_EQ(script::valueFrom("ISLAND=5", 8), "5");
    EXPECT_EQ(script::valueFrom("IS", 8), "");
    EXPECT_EQ(script::valueFrom("ISLAND=", 8), "");
    EXPECT_TRUE(script::flagAt("STATS=ONWARD", 7));
    EXPECT_FALSE(script::flagAt("STATS=O", 7));
    EXPECT_FALSE(script::flagAt("GO", 5));
}
