// Preparation shared by every island shape.
//
// Deliberate: only the first corner is clamped, so a second corner outside the
// grid survives and makes the shape fault when it touches a cell there. The
// target area is Size * Size \ 4 in 16-bit arithmetic, times the single
// precision constant 3.1415925, rounded half to even; the product must stay
// single precision for seeds to reproduce their islands.

#include "terrain/IslandBounds.h"

#include <algorithm>
#include <utility>

#include "CheckedArithmetic.h"
#include "level/LevelLayout.h"
#include "script/ScriptNumbers.h"

namespace terrain {

IslandBounds prepareIslandBounds(std::int16_t Size, std::int16_t X1, std::int16_t Y1, std::int16_t X2,
                                 std::int16_t Y2) {
    if (Size < 0) checked::invalidArgument("negative island size");
    constexpr std::int16_t last = level::MapSize - 1;
    X1 = std::clamp<std::int16_t>(X1, 0, last);
    Y1 = std::clamp<std::int16_t>(Y1, 0, last);
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    Size = std::min(Size, checked::sub16(X2, X1));
    Size = std::min(Size, checked::sub16(Y2, Y1));

    constexpr float pi = 3.1415925f;
    const float area = static_cast<float>(checked::mul16(Size, Size) / 4) * pi;
    const auto targetArea = checked::toInt16(static_cast<long long>(script::roundHalfEven(area)));
    return {X1, Y1, X2, Y2, Size, targetArea};
}

}  // namespace terrain
