// Rectangle island: marks every cell of the prepared rectangle.
//
// Deliberate: the second corner is not clamped, so a rectangle reaching past
// the grid marks the cells before the edge and then faults on the first cell
// outside, failing the line. It draws no random numbers.

#include "terrain/CreateIsland.h"

namespace terrain {

void markRectangle(HeightCells& heights, const IslandBounds& bounds) {
    for (int x = bounds.X1; x <= bounds.X2; ++x) {
        for (int y = bounds.Y1; y <= bounds.Y2; ++y) cellAt(heights, x, y) = OutlineMarker;
    }
}

}  // namespace terrain
