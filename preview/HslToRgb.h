#pragma once

// Hue, saturation and lightness on a 0-239 scale to 8-bit red, green, blue.

#include <cstdint>

struct preview::RgbTriple {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
};

// Computed in single precision throughout, so the preview's shades come out
// the same on every platform.
preview::RgbTriple preview::hslToRgb(std::int16_t H, std::int16_t S, std::int16_t L);
