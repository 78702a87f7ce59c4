#pragma once

#include <cstdint>

namespace terrain {

// The rectangle, diameter and target area of one island after preparation.
struct IslandBounds {
    std::int16_t X1, Y1, X2, Y2;  // X1 <= X2, Y1 <= Y2; only the first corner is clamped into the grid
    std::int16_t Size;            // reduced to fit the rectangle
    std::int16_t TargetArea;      // cells of a disc of diameter Size

    bool contains(int x, int y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
};

// Clamps the first corner into 0..127, orders the corners, reduces Size to the
// rectangle's width and height and computes the target area. A negative Size
// is an invalid argument; 16-bit overflows are faults.
IslandBounds prepareIslandBounds(std::int16_t Size, std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2);

}  // namespace terrain
