#pragma once

// The arithmetic of RandomInteger. A draw r is the top 24 bits k of one
// engine value scaled by 2^-24, so floor(n * r + low) is exact in double
// precision and equals low + floor(n * k / 2^24), which an arithmetic shift
// computes without any floating point.

#include <cstdint>

inline long long scaleDraw(std::uint32_t engineValue, std::int16_t n, std::int16_t low) {
    const long long k = engineValue >> 8;
    return low + ((static_cast<long long>(n) * k) >> 24);
}
