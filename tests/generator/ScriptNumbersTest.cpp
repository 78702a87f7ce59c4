// Text-to-number conversions: accepted forms, half-to-even rounding, ranges.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "Rounding.h"
#include "ScriptFault.h"
#include "script/ScriptNumbers.h"

namespace {

struct Int16Case {
    const char* text;
    std::optional<int> value;  // nothing: the conversion faults
};

class TextToInt16 : public ::testing::TestWithParam<Int16Case> {};

// A case with no value must throw ScriptFault; any other must convert to exactly that value.
TEST_P(TextToInt16, ConvertsOrFaults) {
    const Int16Case& c = GetParam();
    if (c.value) {
        EXPECT_EQ(script::textToInt16(c.text), *c.value);
    } else {
        EXPECT_THROW(script::textToInt16(c.text), ScriptFault);
    }
}

// Fractions round half to even before the range check: 32767.4 gives 32767, but 32767.5 rounds to
// the even 32768 and faults, as does anything beyond -32768..32767. Exponents, commas, a lone sign
// or point, and a leading tab are rejected.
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

// The same rules apply over the 32-bit range, so 100000.5 rounds to the even 100000.
TEST(TextToInt32, CoversTheSigned32BitRange) {
    EXPECT_EQ(script::textToInt32("2147483647"), 2147483647);
    EXPECT_EQ(script::textToInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(script::textToInt32("100000.5"), 100000);
    EXPECT_THROW(script::textToInt32("2147483648"), ScriptFault);
    EXPECT_THROW(script::textToInt32(""), ScriptFault);
}

// A signed decimal with an optional fraction is read, and an exponent is rejected. A 1 followed by
// 60 zeros lies past the largest float and faults.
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

// Only texts whose value no float holds fault. The value 10^-45 rounds to the smallest subnormal,
// while 10^-47 would round to zero and faults. A written zero, even negative, reads as zero and
// keeps its sign.
TEST(TextToSingle, OutOfRangeOnlyWhenNoFloatHoldsIt) {
    EXPECT_EQ(script::textToSingle("0." + std::string(44, '0') + "1"), 0x1p-149f);  // the smallest subnormal
    EXPECT_THROW(script::textToSingle("0." + std::string(46, '0') + "1"), ScriptFault);
    EXPECT_EQ(script::textToSingle("-0." + std::string(80, '0')), 0.0f);
    EXPECT_TRUE(std::signbit(script::textToSingle("-0")));
    // The first text is the largest float written out in full; the second, a larger integer, lies
    // beyond every float.
    EXPECT_EQ(script::textToSingle("340282346638528859811704183484516925440"), 0x1.fffffep127f);
    EXPECT_THROW(script::textToSingle("340282366920938463463374607431768211456"), ScriptFault);
}

// Prints the value in fixed notation with the given count of fraction digits. 200 digits write out
// exactly every midpoint used here, since their binary fractions need at most 150 decimal places.
std::string decimal(double value, int fractionDigits) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", fractionDigits, value);
    return text;
}

// A value exactly between two subnormal floats goes to the even one.
// (libstdc++ 12's std::from_chars rounds some of these up.)
TEST(TextToSingle, HalfwayBetweenSubnormalsGoesToEven) {
    // 2.5 and 1.5 units of 2^-149 lie halfway between 2 and 3 units and between 1 and 2 units, and
    // both go to the even 2 units, 2^-148. Likewise, 6904308.5 units go to the even 6904308.
    EXPECT_EQ(script::textToSingle(decimal(std::ldexp(2.5, -149), 200)), 0x1p-148f);
    EXPECT_EQ(script::textToSingle(decimal(std::ldexp(1.5, -149), 200)), 0x1p-148f);
    EXPECT_EQ(script::textToSingle(decimal(std::ldexp(6904308.5, -149), 200)), std::ldexp(6904308.0f, -149));
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library reads floats with std::from_chars (not libc++ 14,
// which the WebAssembly build uses), the reading must agree with it on every
// form a script can hold that it rounds correctly: short and long decimals,
// exact midpoints between two normal floats (where rounding goes to even) and
// values just off them, and values near the top of the range.

std::optional<float> fromChars(const std::string& text) {
    // std::from_chars takes no leading '+', so it is stripped before reading; a '-' is read by
    // from_chars itself.
    const std::string_view number = text.starts_with('+') ? std::string_view(text).substr(1) : text;
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Any error or unread trailing character counts as a rejected text, matching a ScriptFault on
    // the other side.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

// Turns a ScriptFault into no value, so both readings compare as optionals.
std::optional<float> textToSingle(const std::string& text) {
    try {
        return script::textToSingle(text);
    } catch (const ScriptFault&) {
        return std::nullopt;
    }
}

TEST(TextToSingle, AgreesWithFromCharsOnRandomDecimals) {
    // A fixed seed makes any failing text repeat on every run.
    std::mt19937 random(20240601);
    // Exponents -125..127 with a mantissa in [1, 2) keep near within the normal floats.
    std::uniform_int_distribution<int> exponent(-125, 127);
    std::uniform_int_distribution<int> digits(0, 60);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    for (int k = 0; k < 20000; ++k) {
        const float near = static_cast<float>(std::ldexp(mantissa(random), exponent(random)));
        const float next = std::nextafter(near, INFINITY);
        // When near is the largest float, next is infinite and the pair is skipped.
        if (!std::isfinite(next)) continue;
        // Adjacent floats differ in the last of 24 mantissa bits, so their sum and half are exact
        // in double.
        const double midpoint = (static_cast<double>(near) + static_cast<double>(next)) / 2;
        const std::string exactMidpoint = decimal(midpoint, 200);
        std::string signedMidpoint = decimal(midpoint, digits(random));
        signedMidpoint.insert(0, 1, k % 2 ? '-' : '+');
        // Four texts are checked per pair. First, near rounded to a random digit count. Second,
        // the exact midpoint, where ties go to even. Third, the midpoint with 0001 appended past
        // its 200 digits, so it lies just above and rounds up. Fourth, a shorter midpoint with a
        // sign.
        for (const std::string& text :
             {decimal(near, digits(random)), exactMidpoint, exactMidpoint + "0001", signedMidpoint}) {
            const std::optional<float> expected = fromChars(text);
            const std::optional<float> seen = textToSingle(text);
            ASSERT_EQ(seen.has_value(), expected.has_value()) << text;
            if (expected) {
                // Comparing bits also tells +0 from -0.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(*seen), std::bit_cast<std::uint32_t>(*expected)) << text;
            }
        }
    }
}
#endif

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(numeric::roundHalfEven(99.5), 100.0);
    EXPECT_EQ(numeric::roundHalfEven(100.5), 100.0);
    EXPECT_EQ(numeric::roundHalfEven(-0.5), 0.0);
    EXPECT_EQ(numeric::roundHalfEven(-1.5), -2.0);
    EXPECT_EQ(numeric::roundHalfEven(2.4999), 2.0);
}

}  // namespace
