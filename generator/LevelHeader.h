#pragma once

// Little-endian byte forms of the header's and records' whole numbers.

#include <array>
#include <cstdint>

std::array<std::uint8_t, 4> LongToBytes(std::int32_t value);
std::array<std::uint8_t, 2> IntegerToBytes(std::int16_t value);
