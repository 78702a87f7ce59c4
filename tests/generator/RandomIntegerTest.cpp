// randomInteger's ranges, the one-draw-per-call contract and progress steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Progress.h"
#include "RandomSource.h"
#include "ScriptFault.h"

namespace {

class RandomIntegerTest : public ::testing::Test {
protected:
    // Returns the distinct values seen over the given number of draws from the fixture's source.
    std::set<int> values(std::int16_t low, std::int16_t high, int draws = 2000) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) seen.insert(random.randomInteger(low, high));
        return seen;
    }
    // Seeded with the same 2024 as the reference engine below, so the two sequences can be
    // compared draw by draw.
    RandomSource random{2024};
};

TEST_F(RandomIntegerTest, Ranges) {
    EXPECT_EQ(values(5, 5), (std::set<int>{5}));
    EXPECT_EQ(values(1, 6), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(values(-3, -1), (std::set<int>{-3, -2, -1}));
    // When High is Low − 1 the range holds Low alone.
    EXPECT_EQ(values(4, 3), (std::set<int>{4}));  // High = Low - 1
    // High < Low - 1: from High + 1 to Low, Low itself only on a draw of 0.
    const std::set<int> reversed = values(3, 1);
    EXPECT_TRUE(reversed.count(2));
    const std::set<int> allowed{2, 3};
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), reversed.begin(), reversed.end()));
}

TEST_F(RandomIntegerTest, RangeSizeMustFitSixteenBits) {
    // The range size high − low + 1 must fit 16 bits. For −32768..32767 it is 65536 and for
    // 0..32767 it is 32768, so both throw. For 1..32767 it is 32767, which fits.
    EXPECT_THROW(random.randomInteger(-32768, 32767), ScriptFault);
    EXPECT_THROW(random.randomInteger(0, 32767), ScriptFault);
    EXPECT_NO_THROW(random.randomInteger(1, 32767));
}

TEST_F(RandomIntegerTest, EveryCallConsumesExactlyOneValue) {
    std::mt19937 reference(2024);
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t raw = reference();
        // The top 24 bits of each engine value, divided by 2^24, give r in [0, 1). The largest
        // value, 16777215, gives r just under 1, so floor(100r + 1) yields 100.
        const float r = static_cast<float>(raw >> 8) / 16777216.0f;
        const int expected = static_cast<int>(std::floor(100.0 * r + 1));
        EXPECT_EQ(random.randomInteger(1, 100), expected);
    }
    // A one-value range still uses one engine value. Advancing the reference once more must leave
    // both engines in the same state.
    EXPECT_EQ(random.randomInteger(7, 7), 7);
    reference();
    EXPECT_EQ(random.engine(), reference);
}

// The literal form: a single-precision uniform value in [0, 1), then
// floor(n * r + low) in double precision.
long long literalRandomInteger(std::uint32_t engineValue, std::int16_t n, std::int16_t low) {
    // Multiplying by 1/2^24 is exact in float, so it matches the division used above.
    const float r = static_cast<float>(engineValue >> 8) * (1.0f / 16777216.0f);
    // The product and the sum are formed in double before floor, so the float r is the only
    // rounded quantity.
    return static_cast<long long>(std::floor(static_cast<double>(n) * static_cast<double>(r) + low));
}

TEST(ScaleDraw, MatchesTheLiteralFloatingPointForm) {
    std::mt19937 random(99);
    // 0 and 255 both shift to 0, 256 to 1, 0xFFFFFFFF and 0xFFFFFF00 to the largest value, and
    // 0x80000000 to the midpoint. The first 600 iterations cycle through these edge values.
    const std::uint32_t edges[] = {0u, 255u, 256u, 0xFFFFFFFFu, 0xFFFFFF00u, 0x80000000u};
    for (int i = 0; i < 2000000; ++i) {
        // n and low take arbitrary 16-bit values, negatives included.
        const auto n = static_cast<std::int16_t>(random());
        const auto low = static_cast<std::int16_t>(random());
        const std::uint32_t engineValue = i < 600 ? edges[i % 6] : random();
        ASSERT_EQ(scaleDraw(engineValue, n, low), literalRandomInteger(engineValue, n, low))
            << engineValue << " " << n << " " << low;
    }
}

// percent is the step count out of 200 with integer division, so one step gives 0 and 100 steps
// give 50. The count stops at 200 and percent at 100, yet every call still reports, 250 in all.
TEST(StepProgress, PercentOfTwoHundredSteps) {
    int reports = 0;
    int percent = -1;
    Progress progress(
        [&](const ProgressReport& report) {
            ++reports;
            percent = report.percent;
        },
        nullptr);
    progress.stepProgress();
    EXPECT_EQ(percent, 0);
    for (int i = 1; i < 100; ++i) progress.stepProgress();
    EXPECT_EQ(percent, 50);
    for (int i = 100; i < 250; ++i) progress.stepProgress();
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(progress.steps(), 200);
    EXPECT_EQ(reports, 250);
}

}  // namespace
