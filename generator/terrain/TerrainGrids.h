#pragma once

// Grid types of the terrain routines, shared with their test oracles and
// benchmarks. Every grid is indexed [x][y], x west to east, y north to south.

#include <array>
#include <cstdint>

#include "CheckedArithmetic.h"
#include "level/LevelLayout.h"

namespace terrain {

using HeightCells = std::array<std::array<std::int32_t, level::MapSize>, level::MapSize>;
using LabelCells = std::array<std::array<std::int16_t, level::MapSize>, level::MapSize>;
// Rows 0..17000 of (label, size); row 0 is the sort's swap space.
using IslandRows = std::array<std::array<std::int16_t, 2>, 17001>;

// A cell of the island being built. A height of -1 left by an earlier island
// therefore reads as a mark of the next one.
constexpr std::int32_t OutlineMarker = -1;

// A cell of the grid; a coordinate outside it is an index fault.
inline std::int32_t& cellAt(HeightCells& grid, long long x, long long y) {
    return grid[checked::index(x, level::MapSize)][checked::index(y, level::MapSize)];
}
inline std::int32_t cellAt(const HeightCells& grid, long long x, long long y) {
    return grid[checked::index(x, level::MapSize)][checked::index(y, level::MapSize)];
}

// A coordinate taken modulo the map size, for the routines that wrap.
constexpr int wrap(int coordinate) { return coordinate & (level::MapSize - 1); }

}  // namespace terrain
