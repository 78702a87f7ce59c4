#pragma once

// The two grid-wide kernels of the terrain phases: the enclosure pass of an
// island fill and the island measurement of the statistics. The generator runs
// the fast forms below; tests and benchmarks substitute the literal forms to
// compare results and to time both.

#include "terrain/EnclosedCells.h"
#include "terrain/IslandSurvey.h"

namespace terrain {

struct Algorithms {
    void (*markEnclosedCells)(HeightCells& grid);
    void (*surveyIslands)(const HeightCells& grid, IslandSurvey& survey, const std::function<void()>& beforeRow);
};

inline constexpr Algorithms fastAlgorithms{&markEnclosedCells, &surveyIslands};

}  // namespace terrain
