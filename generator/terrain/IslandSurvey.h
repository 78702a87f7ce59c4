#pragma once

#include <cstdint>
#include <functional>

#include "terrain/TerrainGrids.h"

namespace terrain {

// The statistics' working storage, owned by the generator.
struct IslandSurvey {
    LabelCells& labels;  // island label per cell, 0 off land
    IslandRows& table;   // rows 1..islandCount: label and size, largest first
    std::int16_t& islandCount;
    std::int32_t& landCount;
    std::int16_t& highestLand;  // greatest height, at least 0
};

// Measures the land (height above 0) of `grid`: islands are the groups of land
// cells touching at a side or a corner, wrapping at the map edges. Islands of
// equal size keep the order of their first cell in row-by-row scan order.
// `beforeRow` runs once before each of the 128 rows of the merge.
void surveyIslands(const HeightCells& grid, IslandSurvey& survey, const std::function<void()>& beforeRow);

}  // namespace terrain
