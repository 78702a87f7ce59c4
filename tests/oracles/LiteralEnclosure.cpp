// The enclosure pass of an island fill in its literal form.

#include "LiteralTerrain.h"

namespace oracle {

// Marks go into the grid at once, so a cell marked earlier in the x-outer, y-inner scan already
// counts as a marker for later cells.
void markEnclosedCellsLiteral(terrain::HeightCells& grid) {
    constexpr int size = level::MapSize;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (grid[x][y] == terrain::OutlineMarker) continue;
            bool west = false, east = false, north = false, south = false;
            for (int i = 0; i < size; ++i) {
                if (grid[i][y] == terrain::OutlineMarker) {
                    west = west || i < x;
                    east = east || i > x;
                }
                if (grid[x][i] == terrain::OutlineMarker) {
                    north = north || i < y;
                    south = south || i > y;
                }
            }
            // Needs a marker in each direction along its own row and column only.
            if (west && east && north && south) grid[x][y] = terrain::OutlineMarker;
        }
    }
}

}  // namespace oracle
