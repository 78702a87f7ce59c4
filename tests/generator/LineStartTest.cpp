// The line starts a run reports: every line the run reaches, in order, with
// the objects already placed, and from them the line that placed an object.

#include <gtest/gtest.h>

#include <vector>

#include "Generator.h"
#include "LineStart.h"
#include "level/ObjectRecords.h"

namespace {

std::vector<LineStart> startsOf(const std::string& script, GenerationResult& result) {
    std::vector<LineStart> starts;
    RunOptions options = RunOptions::withSeed(99);
    options.lineStarted = [&starts](const LineStart& start) { starts.push_back(start); };
    Generator generator;
    result = generator.generateMap(script, 0, options);
    return starts;
}

}  // namespace

TEST(LineStarts, EveryLineTheRunReachesInOrderWithTheObjectsBeforeIt) {
    GenerationResult result;
    const std::vector<LineStart> starts = startsOf(
        "PLAYERS=1\r\nISLAND=1,2,0,200,10,10,100,100\r\n// trees\r\nTREES=10,10,10,100,100\r\n"
        "OBJECT=3,7,1,255,20,20,90,90\r\n",
        result);
    ASSERT_TRUE(result.succeeded());
    ASSERT_EQ(starts.size(), 6u);  // the run's own blank last line too
    for (std::size_t k = 0; k < starts.size(); ++k) EXPECT_EQ(starts[k].line, static_cast<int>(k) + 1);
    EXPECT_EQ(starts[0].objectsBefore, 0);
    EXPECT_EQ(starts[3].objectsBefore, 0);  // nothing placed before TREES
    EXPECT_GT(starts[4].objectsBefore, 0);  // the trees
    EXPECT_EQ(starts[5].objectsBefore, result.objectCount);
    EXPECT_EQ(starts[5].objectsBefore - starts[4].objectsBefore, 3);  // the three custom objects
}

TEST(LineStarts, StopAtTheFailingLine) {
    GenerationResult result;
    const std::vector<LineStart> starts = startsOf("PLAYERS=2\r\nSMOOTH=Q\r\nSTATS=ON\r\n", result);
    EXPECT_EQ(result.errorLine, 2);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts.back().line, 2);
}

// Each object of a real level is named for the line whose command makes its kind.
TEST(LineStarts, NameTheLineThatPlacedEachObject) {
    GenerationResult result;
    const std::vector<LineStart> starts = startsOf(
        "PLAYERS=1\r\nISLAND=1,2,0,200,10,10,100,100\r\nTREES=10,10,10,100,100\r\n"
        "WILDIES=5,10,10,100,100\r\nOBJECT=3,7,1,255,20,20,90,90\r\n",
        result);
    ASSERT_TRUE(result.succeeded());
    for (int slot = 1; slot <= result.objectCount; ++slot) {
        const level::ObjectKind kind = level::objectInSlot(result.level, slot).kind();
        const int expected = kind == level::ObjectKind::Tree ? 3 : kind == level::ObjectKind::Wildie ? 4 : 5;
        EXPECT_EQ(lineThatPlaced(starts, slot), expected) << "slot " << slot;
    }
}

TEST(LineStarts, CountsRiseWithTheLines) {
    const std::vector<LineStart> starts{{1, 0}, {2, 0}, {3, 4}, {4, 4}};
    EXPECT_EQ(lineThatPlaced(starts, 1), 2);
    EXPECT_EQ(lineThatPlaced(starts, 4), 2);
    EXPECT_EQ(lineThatPlaced(starts, 5), 4);  // placed by the last line
    EXPECT_EQ(lineThatPlaced({}, 1), 0);
    EXPECT_EQ(lineThatPlaced(starts, 0), 0);  // slot 0 is never written
}
