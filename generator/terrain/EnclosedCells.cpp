// The enclosure pass of an island fill, in one sweep.
//
// The pass is defined cell by cell, each cell looking along its whole row and
// column, and marks made during the pass count for later cells. A mark made
// there never changes a later cell's answer: the cell it lands on already had
// original markers on both sides along its row and column, and those lie on the
// same side of any later cell of that row or column. So testing every cell
// against the markers present at the start gives the same grid, and the
// outermost markers of each row and column decide every test.

#include "terrain/EnclosedCells.h"

#include <algorithm>

namespace terrain {

namespace {

int countMarkers(const std::array<std::int32_t, level::MapSize>& column) {
    int count = 0;
    for (const std::int32_t cell : column) count += cell == OutlineMarker;
    return count;
}

}  // namespace

void markEnclosedCells(HeightCells& grid) {
    // The loops over whole columns are branch-free so that they vectorise, and
    // columns without markers are skipped after one count.
    constexpr int size = level::MapSize;
    std::array<int, size> rowWest, rowEast, columnNorth, columnSouth;
    rowWest.fill(size);
    rowEast.fill(-1);
    columnNorth.fill(size);
    columnSouth.fill(-1);
    for (int x = 0; x < size; ++x) {
        const auto& column = grid[x];
        if (countMarkers(column) == 0) continue;
        // x only grows: the first marker of a row is its westmost, the last its eastmost.
        for (int y = 0; y < size; ++y) {
            const int marked = -(column[y] == OutlineMarker);  // all bits set when marked
            rowWest[y] += (x - rowWest[y]) & marked & -(rowWest[y] == size);
            rowEast[y] += (x - rowEast[y]) & marked;
        }
        int north = 0, south = size - 1;
        while (column[north] != OutlineMarker) ++north;
        while (column[south] != OutlineMarker) --south;
        columnNorth[x] = north;
        columnSouth[x] = south;
    }
    for (int x = 0; x < size; ++x) {
        auto& column = grid[x];
        // Only rows strictly between the column's outermost markers can qualify.
        for (int y = columnNorth[x] + 1; y < columnSouth[x]; ++y) {
            const int betweenRowMarkers = static_cast<int>(rowWest[y] < x) & static_cast<int>(x < rowEast[y]);
            column[y] = betweenRowMarkers ? OutlineMarker : column[y];
        }
    }
}

}  // namespace terrain
