#pragma once

// The level header and the little-endian byte forms of the header's and the
// records' whole numbers.

#include <array>
#include <cstdint>
#include <string>

namespace level {

// Values a run collects for the header; a later line of a command wins.
struct HeaderValues {
    std::int16_t levelValue1 = 0;  // LA
    std::int16_t levelValue2 = 0;
    std::int32_t spValue = 0;  // SP
    std::int32_t huValue = 0;  // HU
};

// A 616-byte header. A level value that is no byte is an invalid-argument fault.
std::string writeHeader(const HeaderValues& values, std::uint8_t players, bool goFlag);

}  // namespace level

std::array<std::uint8_t, 4> longToBytes(std::int32_t value);
std::array<std::uint8_t, 2> integerToBytes(std::int16_t value);
