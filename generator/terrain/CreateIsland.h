#pragma once

// Islands and lakes (IS): one island marks an area of the height grid in one
// of three shapes, then fillIsland closes the area and gives it the island's
// height.

#include <cstdint>

#include "Progress.h"
#include "RandomSource.h"
#include "terrain/IslandBounds.h"
#include "terrain/TerrainAlgorithms.h"
#include "terrain/TerrainGrids.h"

namespace terrain {

struct IslandRequest {
    std::int16_t shape;  // 1 polygon, 2 rectangle, anything else the random-walk blob
    std::int16_t size;
    std::int16_t height;  // 0 makes a lake
    std::int16_t x1, y1, x2, y2;
    std::uint8_t minPoints = 3;  // polygon vertices
    std::uint8_t maxPoints = 15;
};

void createIsland(HeightCells& heights, RandomSource& random, Progress& progress, const Algorithms& algorithms,
                  const IslandRequest& request);

void markRandomWalk(HeightCells& heights, RandomSource& random, const Progress& progress, const IslandBounds& bounds);
void markPolygon(HeightCells& heights, RandomSource& random, const IslandBounds& bounds, std::uint8_t MinPoints,
                 std::uint8_t MaxPoints);
void markRectangle(HeightCells& heights, const IslandBounds& bounds);
void fillIsland(HeightCells& heights, const Algorithms& algorithms, std::int16_t Height);

}  // namespace terrain
