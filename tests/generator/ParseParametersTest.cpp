// The parameter table: plain values, RND(a-b) ranges and their format errors.

#include <gtest/gtest.h>

#include "ScriptFault.h"
#include "script/ScriptParameters.h"

namespace {

// parse fills the table and the status. parameter(k) returns the low and high text of the 1-based
// parameter k, for k from 1 to 12.
class ParseParametersTest : public ::testing::Test {
protected:
    void parse(const std::string& value) { table.parseParameters(value, status); }
    std::pair<std::string, std::string> parameter(int k) { return {table.lowText(k), table.highText(k)}; }

    script::ParameterTable table;
    ScriptStatus status;
};

// A plain value gives the same low and high text. Slots that no value reaches are left with empty
// texts.
TEST_F(ParseParametersTest, PlainAndRangeValues) {
    parse("3,RND(10-20),5");
    EXPECT_EQ(parameter(1), std::make_pair(std::string("3"), std::string("3")));
    EXPECT_EQ(parameter(2), std::make_pair(std::string("10"), std::string("20")));
    EXPECT_EQ(parameter(3), std::make_pair(std::string("5"), std::string("5")));
    for (int k = 4; k <= 12; ++k) EXPECT_EQ(parameter(k), std::make_pair(std::string(), std::string()));
    EXPECT_FALSE(status.failed);
}

TEST_F(ParseParametersTest, RangeFormsAreForgiving) {
    // Any fourth character, a missing or doubled ")", empty pieces.
    parse("RND[1-9,RND(2-8)),,RND(3-");
    EXPECT_EQ(parameter(1), std::make_pair(std::string("1"), std::string("9")));
    EXPECT_EQ(parameter(2), std::make_pair(std::string("2"), std::string("8")));
    EXPECT_EQ(parameter(3), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(parameter(4), std::make_pair(std::string("3"), std::string()));
}

TEST_F(ParseParametersTest, NegativeLowBoundCannotBeWrittenAsRange) {
    // The first dash after "RND(" is taken as the separator, so the low text is empty and the high
    // text is "5-3". The table accepts this; at run level the line still fails, with no message.
    parse("RND(-5-3)");
    EXPECT_EQ(parameter(1), std::make_pair(std::string(), std::string("5-3")));
    EXPECT_FALSE(status.failed);
}

TEST_F(ParseParametersTest, RangeWithoutDashSetsItsMessageAndFaults) {
    // The message goes into the status before the throw, so a run's report puts it in front of the
    // line report.
    EXPECT_THROW(parse("RND(5)"), ScriptFault);
    EXPECT_EQ(status.text, "Error in Rnd. Format is RND(1-100)! ");
}

TEST_F(ParseParametersTest, DashBeforeTheLowBoundFaultsWithoutMessage) {
    EXPECT_THROW(parse("RND-5)"), ScriptFault);
    EXPECT_EQ(status.text, "");
}

// Twelve values is the maximum. A thirteenth throws and leaves "Too many parameters! " in the
// status.
TEST_F(ParseParametersTest, TwelveParametersFitThirteenDoNot) {
    parse("1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(parameter(12).first, "12");
    EXPECT_THROW(parse("1,2,3,4,5,6,7,8,9,10,11,12,13"), ScriptFault);
    EXPECT_EQ(status.text, "Too many parameters! ");
}

TEST_F(ParseParametersTest, EachParseClearsTheTable) {
    parse("1,2,3");
    // The second parse clears the entries left by the first, so parameter 2 is empty again.
    parse("9");
    EXPECT_EQ(parameter(2), std::make_pair(std::string(), std::string()));
}

}  // namespace
