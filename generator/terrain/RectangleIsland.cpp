// Rectangle island: marks every cell of the prepared rectangle.
//
// Deliberate: the second corner is not clamped, so a rectangle reaching past
// the grid marks the cells before the edge and then faults on the first cell
// outside, failing the line. It draws no random numbers.

#include "terrain/CreateIsland.h"

namespace terrain {

void markRectangle(HeightCells& heights, const IslandBounds& bounds) {
    for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
        for (int y = bounds.yMin; y <= bounds.yMax; ++y) cellAt(heights, x, y) = OutlineMarker;
    }
}

}  // namespace terrain
