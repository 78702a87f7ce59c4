#pragma once

// Hue, saturation and lightness on a 0-239 scale to 8-bit red, green, blue.

#include <cstdint>

namespace preview {

struct RgbTriple {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
};

// Computed in single precision throughout, so the preview's shades come out
// the same on every platform.
RgbTriple hslToRgb(std::int16_t hue, std::int16_t saturation, std::int16_t lightness);

}  // namespace preview
