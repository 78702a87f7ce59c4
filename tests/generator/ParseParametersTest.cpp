// The parameter table: plain values, RND(a-b) ranges and their format errors.

#include "GeneratorAccess.h"
#include "ScriptFault.h"

#include <gtest/gtest.h>

namespace {

using Access = clsRMGTestAccess;

class ParseParametersTest : public ::testing::Test {
protected:
    void SetUp() override { Access::reset(generator); }
    std::pair<std::string, std::string> parameter(int k) { return Access::parameter(generator, k); }
    clsRMG generator;
};

TEST_F(ParseParametersTest, PlainAndRangeValues) {
    Access::parseParameters(generator, "3,RND(10-20),5");
    EXPECT_EQ(parameter(1), std::make_pair(std::string("3"), std::string("3")));
    EXPECT_EQ(parameter(2), std::make_pair(std::string("10"), std::string("20")));
    EXPECT_EQ(parameter(3), std::make_pair(std::string("5"), std::string("5")));
    for (int k = 4; k <= 12; ++k) EXPECT_EQ(parameter(k), std::make_pair(std::string(), std::string()));
    EXPECT_FALSE(generator.Scripterr);
}

TEST_F(ParseParametersTest, RangeFormsAreForgiving) {
    // Any fourth character, a missing or doubled ")", empty pieces.
    Access::parseParameters(generator, "RND[1-9,RND(2-8)),,RND(3-");
    EXPECT_EQ(parameter(1), std::make_pair(std::string("1"), std::string("9")));
    EXPECT_EQ(parameter(2), std::make_pair(std::string("2"), std::string("8")));
    EXPECT_EQ(parameter(3), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(parameter(4), std::make_pair(std::string("3"), std::string()));
}

TEST_F(ParseParametersTest, NegativeLowBoundCannotBeWrittenAsRange) {
    Access::parseParameters(generator, "RND(-5-3)");
    EXPECT_EQ(parameter(1), std::make_pair(std::string(), std::string("5-3")));
    EXPECT_FALSE(generator.Scripterr);
}

TEST_F(ParseParametersTest, RangeWithoutDashSetsItsMessageAndFaults) {
    EXPECT_THROW(Access::parseParameters(generator, "RND(5)"), ScriptFault);
    EXPECT_EQ(generator.ScriptError, "Error in Rnd. Format is RND(1-100)! ");
}

TEST_F(ParseParametersTest, DashBeforeTheLowBoundFaultsWithoutMessage) {
    EXPECT_THROW(Access::parseParameters(generator, "RND-5)"), ScriptFault);
    EXPECT_EQ(generator.ScriptError, "");
}

TEST_F(ParseParametersTest, TwelveParametersFitThirteenDoNot) {
    Access::parseParameters(generator, "1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(parameter(12).first, "12");
    EXPECT_THROW(Access::parseParameters(generator, "1,2,3,4,5,6,7,8,9,10,11,12,13"), ScriptFault);
    EXPECT_EQ(generator.ScriptError, "Too many parameters! ");
}

TEST_F(ParseParametersTest, EachParseClearsTheTable) {
    Access::parseParameters(generator, "1,2,3");
    Access::parseParameters(generator, "9");
    EXPECT_EQ(parameter(2), std::make_pair(std::string(), std::string()));
}

}  // namespace
