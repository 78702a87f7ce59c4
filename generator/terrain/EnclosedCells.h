#pragma once

#include "terrain/TerrainGrids.h"

namespace terrain {

// Marks every unmarked cell that has a marked cell west and east of it in its
// row and north and south of it in its column, without wrap-around.
void markEnclosedCells(HeightCells& grid);

}  // namespace terrain
