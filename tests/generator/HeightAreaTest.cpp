// Writing the height grid into the level image, and heights it cannot hold.

#include <gtest/gtest.h>

#include <memory>

#include "RunScript.h"
#include "level/LevelImage.h"

namespace {

unsigned char at(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

TEST(HeightArea, GridRowsAreFlippedIntoLevelRows) {
    const auto heights = std::make_unique<terrain::HeightCells>();
    (*heights)[0][127] = 300;  // level column 0, row 0
    (*heights)[1][127] = 1;    // level column 1, row 0
    (*heights)[5][0] = 2;      // level column 5, row 127
    level::LevelImage image;
    EXPECT_TRUE(image.writeHeightArea(*heights));
    EXPECT_EQ(at(image.bytes(), 0), 44);
    EXPECT_EQ(at(image.bytes(), 1), 1);
    EXPECT_EQ(at(image.bytes(), 2), 1);
    EXPECT_EQ(at(image.bytes(), 3), 0);
    EXPECT_EQ(at(image.bytes(), 2 * (128 * 127 + 5)), 2);
}

TEST(HeightArea, NegativeHeightsAreWrittenAsSea) {
    const auto heights = std::make_unique<terrain::HeightCells>();
    (*heights)[2][127] = 1;
    (*heights)[3][127] = -1;
    level::LevelImage image;
    EXPECT_FALSE(image.writeHeightArea(*heights));
    EXPECT_EQ(at(image.bytes(), 4), 1);
    EXPECT_EQ(at(image.bytes(), 6), 0);
    EXPECT_EQ(at(image.bytes(), 7), 0);
}

// An island of height -5 on script cell (3, 127), which is level column 3 of row 0.
TEST(HeightArea, NegativeHeightsFailASucceedingRunAndClearItsHeader) {
    const ScriptRun run = runScript(crlf({"ISLAND=1,2,0,-5,3,127,3,127"}), 2);
    EXPECT_EQ(at(run.level, 6), 0);
    EXPECT_EQ(at(run.level, 7), 0);
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.result, "Negative heights written as sea! ");
    EXPECT_EQ(run.header, std::string(616, '\0'));  // the run had written 2 players into it
}

TEST(HeightArea, AFailedRunKeepsItsOwnError) {
    const ScriptRun run = runScript(crlf({"ISLAND=1,2,0,-7,0,0,0,0", "SPIRIT=X"}));
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.result, "Error on Line 2 - SPIRIT=X");
}

}  // namespace
