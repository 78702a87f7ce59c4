// Writing the height grid into the level image, and heights it cannot hold.

#include "GeneratorAccess.h"

#include <gtest/gtest.h>

namespace {

using Access = clsRMGTestAccess;

unsigned char at(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

TEST(HeightArea, GridRowsAreFlippedIntoLevelRows) {
    clsRMG generator;
    Access::reset(generator);
    Access::grid(generator)[0][127] = 300;  // level column 0, row 0
    Access::grid(generator)[1][127] = 1;    // level column 1, row 0
    Access::grid(generator)[5][0] = 2;      // level column 5, row 127
    Access::writeHeightArea(generator);
    EXPECT_EQ(at(generator.Map, 0), 44);
    EXPECT_EQ(at(generator.Map, 1), 1);
    EXPECT_EQ(at(generator.Map, 2), 1);
    EXPECT_EQ(at(generator.Map, 3), 0);
    EXPECT_EQ(at(generator.Map, 2 * (128 * 127 + 5)), 2);
    EXPECT_FALSE(generator.Scripterr);
}

TEST(HeightArea, NegativeHeightsAreWrittenAsSeaAndFailTheRun) {
    clsRMG generator;
    Access::reset(generator);
    generator.ScriptError = "Script Processing OK";
    generator.Header[88] = 2;
    Access::grid(generator)[3][127] = -1;
    Access::writeHeightArea(generator);
    EXPECT_EQ(at(generator.Map, 6), 0);
    EXPECT_EQ(at(generator.Map, 7), 0);
    EXPECT_TRUE(generator.Scripterr);
    EXPECT_EQ(generator.ScriptError, "Negative heights written as sea! ");
    EXPECT_EQ(generator.Header, std::string(616, '\0'));
}

TEST(HeightArea, AFailedRunKeepsItsOwnError) {
    clsRMG generator;
    Access::reset(generator);
    generator.ScriptError = "Error on Line 4 - X";
    generator.Scripterr = true;
    Access::grid(generator)[0][0] = -7;
    Access::writeHeightArea(generator);
    EXPECT_EQ(generator.ScriptError, "Error on Line 4 - X");
}

}  // namespace
