#pragma once

#include <cstdint>

#include "Progress.h"
#include "terrain/TerrainGrids.h"

namespace terrain {

// Smooths the land `Passes` times and makes one progress step. Returns whether
// any cell changed.
bool smoothLand(HeightCells& heights, Progress& progress, std::int16_t Passes);

}  // namespace terrain
