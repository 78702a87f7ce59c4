// Whether opened bytes can be a level pair, and the sentence that says why not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelPairCheck.h"

namespace {

// The sizes of the two files, and the expected sentence; an empty sentence means the sizes make a
// pair.
struct PairCase {
    std::size_t level;
    std::size_t header;
    std::string problem;
};

// A level must be exactly 192137 bytes, and the header either 616 bytes or absent (0). A size
// above the limit is worded "more than", with no exact number.
TEST(LevelPairCheck, OnlyALevelImageWithItsHeaderOrWithoutOneIsAPair) {
    const std::vector<PairCase> cases = {
        {192137, 616, ""},
        {192137, 0, ""},
        {192136, 616, "The level file is 192136 bytes; a level file is exactly 192137 bytes"},
        {192138, 616, "The level file is more than 192137 bytes; a level file is exactly 192137 bytes"},
        {616, 0, "The level file is 616 bytes; a level file is exactly 192137 bytes"},
        {0, 0, "The level file is 0 bytes; a level file is exactly 192137 bytes"},
        {192137, 615, "The header file is 615 bytes; a header file is exactly 616 bytes"},
        {192137, 192137, "The header file is more than 616 bytes; a header file is exactly 616 bytes"},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(level::levelPairProblem(c.level, c.header), c.problem) << c.level << " + " << c.header;
    EXPECT_EQ(level::levelSizeProblem(192137), "");
    // levelSizeProblem leaves out "The level file" and starts at "is", so the caller supplies the
    // subject.
    EXPECT_EQ(level::levelSizeProblem(10), "is 10 bytes; a level file is exactly 192137 bytes");
}

}  // namespace
