// The enclosure pass of an island fill, in one sweep.
//
// The pass is defined cell by cell, each cell looking along its whole row and
// column, and marks made during the pass count for later cells. A mark made
// there never changes a later cell's answer: the cell it lands on already had
// original markers on both sides along its row and column, and those lie on the
// same side of any later cell of that row or column. So testing every cell
// against the markers present at the start gives the same grid, and the
// outermost markers of each row and column decide every test.

#include "EnclosedCells.h"

#include <algorithm>

namespace terrain {

void markEnclosedCells(HeightCells& grid) {
    constexpr int size = level::MapSize;
    std::array<int, size> rowWest, rowEast, columnNorth, columnSouth;
    rowWest.fill(size);
    rowEast.fill(-1);
    columnNorth.fill(size);
    columnSouth.fill(-1);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (grid[x][y] != OutlineMarker) continue;
            rowWest[y] = std::min(rowWest[y], x);
            rowEast[y] = std::max(rowEast[y], x);
            columnNorth[x] = std::min(columnNorth[x], y);
            columnSouth[x] = std::max(columnSouth[x], y);
        }
    }
    for (int x = 0; x < size; ++x) {
        // Only rows strictly between the column's outermost markers can qualify.
        for (int y = columnNorth[x] + 1; y < columnSouth[x]; ++y) {
            if (rowWest[y] < x && x < rowEast[y]) grid[x][y] = OutlineMarker;
        }
    }
}

}  // namespace terrain
