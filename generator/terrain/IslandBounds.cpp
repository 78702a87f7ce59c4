// Preparation shared by every island shape.
//
// Deliberate: only the first corner is clamped, so a second corner outside the
// grid survives and makes the shape fault when it touches a cell there. The
// target area is size * size \ 4 in 16-bit arithmetic, times the single
// precision constant 3.1415925, rounded half to even; the product must stay
// single precision for seeds to reproduce their islands.

#include "terrain/IslandBounds.h"

#include <algorithm>
#include <utility>

#include "CheckedArithmetic.h"
#include "Rounding.h"
#include "level/LevelLayout.h"

namespace terrain {

IslandBounds prepareIslandBounds(std::int16_t size, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                                 std::int16_t yMax) {
    if (size < 0) checked::invalidArgument("negative island size");
    constexpr std::int16_t last = level::MapSize - 1;
    xMin = std::clamp<std::int16_t>(xMin, 0, last);
    yMin = std::clamp<std::int16_t>(yMin, 0, last);
    if (xMin > xMax) std::swap(xMin, xMax);
    if (yMin > yMax) std::swap(yMin, yMax);
    size = std::min(size, checked::sub16(xMax, xMin));
    size = std::min(size, checked::sub16(yMax, yMin));

    constexpr float pi = 3.1415925f;
    const float area = static_cast<float>(checked::mul16(size, size) / 4) * pi;
    const auto targetArea = checked::toInt16(static_cast<long long>(numeric::roundHalfEven(area)));
    return {xMin, yMin, xMax, yMax, size, targetArea};
}

}  // namespace terrain
