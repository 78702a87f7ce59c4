#pragma once

// The terrain kernels exactly as the generator's behaviour is defined, cell by
// cell and without shortcuts. Slow; they are the reference the fast forms in
// generator/terrain are checked and timed against.

#include "terrain/TerrainAlgorithms.h"

namespace oracle {

// Each unmarked cell, x outer and y inner, reads its whole row and column and
// is marked at once when markers lie west, east, north and south of it.
void markEnclosedCellsLiteral(terrain::HeightCells& grid);

// Own label per land cell, then for every land cell a scan of the whole label
// grid replacing its neighbours' labels by the smallest one, a table search per
// cell to count sizes, and a bubble sort through row 0.
void surveyIslandsLiteral(const terrain::HeightCells& grid, terrain::IslandSurvey& survey,
                          const std::function<void()>& beforeRow);

inline constexpr terrain::Algorithms literalAlgorithms{&markEnclosedCellsLiteral, &surveyIslandsLiteral};

}  // namespace oracle
