#include "HslToRgb.h"

#include <cmath>

namespace {

// One colour channel from the hue offset t. Each product is a float rounded
// before it is compared; the shades of the land depend on those roundings.
float channel(float t, float p, float q) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    const float sixT = 6.0f * t;
    const float twoT = 2.0f * t;
    const float threeT = 3.0f * t;
    if (sixT < 1.0f) return p + (q - p) * 6.0f * t;
    if (twoT < 1.0f) return q;
    if (threeT < 2.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

std::int16_t toByte(float value) { return static_cast<std::int16_t>(std::floor(value * 255.0f)); }

}  // namespace

preview::RgbTriple preview::hslToRgb(std::int16_t H, std::int16_t S, std::int16_t L) {
    const float h = static_cast<float>(H) / 239.0f;
    const float s = static_cast<float>(S) / 239.0f;
    const float l = static_cast<float>(L) / 239.0f;
    if (s == 0.0f) return {toByte(l), toByte(l), toByte(l)};

    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    const float third = 1.0f / 3.0f;
    return {toByte(channel(h + third, p, q)), toByte(channel(h, p, q)), toByte(channel(h - third, p, q))};
}
