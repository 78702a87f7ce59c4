// Text-to-number conversions: accepted forms, half-to-even rounding, ranges.

#include <gtest/gtest.h>

#include <optional>

#include "Rounding.h"
#include "ScriptFault.h"
#include "script/ScriptNumbers.h"

namespace {

struct Int16Case {
    const char* text;
    std::optional<int> value;  // nothing: the conversion faults
};

class TextToInt16 : public ::testing::TestWithParam<Int16Case> {};

TEST_P(TextToInt16, ConvertsOrFaults) {
    const Int16Case& c = GetParam();
    if (c.value) {
        EXPECT_EQ(script::textToInt16(c.text), *c.value);
    } else {
        EXPECT_THROW(script::textToInt16(c.text), ScriptFault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextToInt16,
    ::testing::Values(Int16Case{"0", 0}, Int16Case{"42", 42}, Int16Case{"-5", -5}, Int16Case{"+7", 7},
                      Int16Case{"007", 7}, Int16Case{"2.5", 2}, Int16Case{"3.5", 4}, Int16Case{"-2.5", -2},
                      Int16Case{"-3.5", -4}, Int16Case{"2.50001", 3}, Int16Case{"2.49", 2}, Int16Case{".5", 0},
                      Int16Case{"1.5", 2}, Int16Case{"7.", 7}, Int16Case{"32767", 32767}, Int16Case{"-32768", -32768},
                      Int16Case{"32767.4", 32767}, Int16Case{"32767.5", std::nullopt}, Int16Case{"32768", std::nullopt},
                      Int16Case{"-32769", std::nullopt}, Int16Case{"99999999999999999999", std::nullopt},
                      Int16Case{"", std::nullopt}, Int16Case{"-", std::nullopt}, Int16Case{".", std::nullopt},
                      Int16Case{"5-10", std::nullopt}, Int16Case{"1e3", std::nullopt}, Int16Case{"abc", std::nullopt},
                      Int16Case{"1,5", std::nullopt}, Int16Case{"\t1", std::nullopt}));

TEST(TextToInt32, CoversTheSigned32BitRange) {
    EXPECT_EQ(script::textToInt32("2147483647"), 2147483647);
    EXPECT_EQ(script::textToInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(script::textToInt32("100000.5"), 100000);
    EXPECT_THROW(script::textToInt32("2147483648"), ScriptFault);
    EXPECT_THROW(script::textToInt32(""), ScriptFault);
}

TEST(TextToSingle, ReadsSignedDecimals) {
    EXPECT_FLOAT_EQ(script::textToSingle("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(script::textToSingle("-3"), -3.0f);
    EXPECT_FLOAT_EQ(script::textToSingle("+10"), 10.0f);
    EXPECT_FLOAT_EQ(script::textToSingle(".25"), 0.25f);
    EXPECT_THROW(script::textToSingle(""), ScriptFault);
    EXPECT_THROW(script::textToSingle("ten"), ScriptFault);
    EXPECT_THROW(script::textToSingle("1e5"), ScriptFault);
    EXPECT_THROW(script::textToSingle("1" + std::string(60, '0')), ScriptFault);
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(numeric::roundHalfEven(99.5), 100.0);
    EXPECT_EQ(numeric::roundHalfEven(100.5), 100.0);
    EXPECT_EQ(numeric::roundHalfEven(-0.5), 0.0);
    EXPECT_EQ(numeric::roundHalfEven(-1.5), -2.0);
    EXPECT_EQ(numeric::roundHalfEven(2.4999), 2.0);
}

}  // namespace
