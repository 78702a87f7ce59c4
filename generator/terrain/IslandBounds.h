#pragma once

#include <cstdint>

namespace terrain {

// The rectangle, diameter and target area of one island after preparation.
struct IslandBounds {
    std::int16_t xMin, yMin, xMax, yMax;  // xMin <= xMax, yMin <= yMax; only the first corner is clamped into the grid
    std::int16_t size;                    // reduced to fit the rectangle
    std::int16_t targetArea;              // cells of a disc of diameter size

    bool contains(int x, int y) const { return xMin <= x && x <= xMax && yMin <= y && y <= yMax; }
};

// Clamps the first corner into 0..127, orders the corners, reduces size to the
// rectangle's width and height and computes the target area. A negative size
// is an invalid argument; 16-bit overflows are faults.
IslandBounds prepareIslandBounds(std::int16_t size, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                                 std::int16_t yMax);

}  // namespace terrain
