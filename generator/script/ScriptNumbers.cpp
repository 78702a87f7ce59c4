/*
 * Converts script number text into 16-bit, 32-bit and single-precision values. splitDecimal checks
 * the form and throws a conversion fault on anything else. The whole-number conversions round on
 * the decimal digits themselves before the range check, while textToSingle only validates and then
 * leaves the digits to from_chars.
 */
#include "script/ScriptNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "CheckedArithmetic.h"

namespace script {
namespace {

struct DecimalText {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after it
};

[[noreturn]] void notANumber() { throw ScriptFault(ScriptFault::Kind::Conversion, "not a number"); }

bool allDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

DecimalText splitDecimal(std::string_view text) {
    DecimalText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second point stays in the fraction and fails the digit test, so "1.2.3" faults.
    const auto point = text.find('.');
    number.whole = text.substr(0, point);
    if (point != std::string_view::npos) number.fraction = text.substr(point + 1);
    // An empty text, a lone sign or a lone "." faults here; "7." and ".5" pass with one side
    // empty.
    if ((number.whole.empty() && number.fraction.empty()) || !allDigits(number.whole) || !allDigits(number.fraction))
        notANumber();
    return number;
}

// Rounds exactly on the digits, so "2.5000000000000001" rounds up and "2.5"
// to even without any binary fraction getting in the way.
long long roundedWhole(std::string_view text) {
    const DecimalText number = splitDecimal(text);
    std::string_view whole = number.whole;
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    // Twelve digits cannot overflow long long; the narrower int16 or int32 check decides
    // afterwards.
    if (whole.size() > 12) throw ScriptFault(ScriptFault::Kind::Overflow, "number too large");
    long long magnitude = 0;
    for (char c : whole) magnitude = magnitude * 10 + (c - '0');

    if (!number.fraction.empty()) {
        const char first = number.fraction.front();
        const bool restNonZero = number.fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
        // Rounding works on the magnitude, so signs round symmetrically: "2.5" stays 2, "3.5"
        // gives 4, "2.51" gives 3, "-2.5" gives -2.
        if (first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1))) ++magnitude;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::int16_t textToInt16(std::string_view text) { return checked::toInt16(roundedWhole(text)); }

std::int32_t textToInt32(std::string_view text) { return checked::toInt32(roundedWhole(text)); }

float textToSingle(std::string_view text) {
    splitDecimal(text);  // validates the form
    // from_chars accepts a leading '-' but not '+'.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw ScriptFault(ScriptFault::Kind::Overflow, "real overflow");
    if (error != std::errc() || end != text.data() + text.size()) notANumber();
    return value;
}

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double difference = value - lower;
    if (difference > 0.5) return lower + 1.0;
    if (difference < 0.5) return lower;
    // For exact halves: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace script
