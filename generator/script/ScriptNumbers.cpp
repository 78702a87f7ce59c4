#include "script/ScriptNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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
    const auto point = text.find('.');
    number.whole = text.substr(0, point);
    if (point != std::string_view::npos) number.fraction = text.substr(point + 1);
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
    if (whole.size() > 12) throw ScriptFault(ScriptFault::Kind::Overflow, "number too large");
    long long magnitude = 0;
    for (char c : whole) magnitude = magnitude * 10 + (c - '0');

    if (!number.fraction.empty()) {
        const char first = number.fraction.front();
        const bool restNonZero = number.fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
        if (first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1))) ++magnitude;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::int16_t textToInt16(std::string_view text) { return checked::toInt16(roundedWhole(text)); }

std::int32_t textToInt32(std::string_view text) { return checked::toInt32(roundedWhole(text)); }

// The digits go to strtof with the point moved into an exponent
// ("12.5" as "125e-1"): strtof rounds correctly on every C library this is
// built with, and without a decimal point the C locale's choice of point
// (which a window may have changed) cannot matter. libc++ 14, under
// WebAssembly, has no floating-point std::from_chars; the rules below are
// that function's: a value too large, or a non-zero value too small for any
// float, is out of range, and subnormal results stand.
float textToSingle(std::string_view text) {
    const DecimalText number = splitDecimal(text);
    std::string digits;
    digits.reserve(number.whole.size() + number.fraction.size() + 16);
    if (number.negative) digits += '-';
    digits.append(number.whole).append(number.fraction);
    digits += 'e';
    digits += std::to_string(-static_cast<long long>(number.fraction.size()));
    const bool nonZero = digits.find_first_of("123456789") < digits.find('e');

    const float value = std::strtof(digits.c_str(), nullptr);
    if (std::isinf(value) || (value == 0.0f && nonZero))
        throw ScriptFault(ScriptFault::Kind::Overflow, "real overflow");
    return value;
}

}  // namespace script
