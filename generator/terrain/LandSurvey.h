#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "terrain/TerrainAlgorithms.h"
#include "terrain/TerrainGrids.h"

namespace terrain {

struct LandSurvey {
    std::int32_t land = 0;                         // cells above height 0
    std::int16_t islands = 0;                      // groups of land cells touching at a side or corner, wrapping
    std::array<std::int16_t, 4> largestIslands{};  // sizes, largest first, 0 past the last island
    std::int16_t highestLand = 0;
};

// Measures the land; `beforeRow` runs before each of the 128 rows of the merge.
LandSurvey surveyLand(const HeightCells& heights, const Algorithms& algorithms,
                      const std::function<void()>& beforeRow = {});

// The statistics report of a run, one "Name : value" line each, CR LF ended.
std::string statisticsText(const LandSurvey& survey, std::int16_t wildies, std::int16_t trees, std::int16_t heads,
                           std::uint8_t players);

}  // namespace terrain
