#pragma once

// The run's one random source. A seed reproduces every draw on every platform:
// the engine is std::mt19937 seeded by its standard constructor, and every
// randomInteger call consumes exactly one engine value.

#include <cstdint>
#include <random>

// A draw r is the top 24 bits k of one engine value scaled by 2^-24, so
// floor(n * r + low) is exact in double precision and equals
// low + floor(n * k / 2^24), which an arithmetic shift computes without any
// floating point.
inline long long scaleDraw(std::uint32_t engineValue, std::int16_t n, std::int16_t low) {
    const long long k = engineValue >> 8;
    return low + ((static_cast<long long>(n) * k) >> 24);
}

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // A whole number from Low to High; a range wider than 16 bits is a fault.
    std::int16_t randomInteger(std::int16_t Low, std::int16_t High);

    // The engine itself, for tests that count the values a phase consumed.
    const std::mt19937& engine() const { return engine_; }

private:
    std::mt19937 engine_;
};
