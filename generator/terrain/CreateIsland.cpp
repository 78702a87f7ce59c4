// Islands and lakes: one IS island marks an area of the height grid in one of
// three shapes, then fillIsland closes the area and gives it the island's
// height. Later islands overwrite earlier ones; height 0 over land is a lake.
//
// Deliberate: Shape 1 is the polygon, 2 the rectangle and every other value the
// random-walk blob. Each island makes exactly one progress step, after its fill.

#include "terrain/CreateIsland.h"

namespace terrain {

void createIsland(HeightCells& heights, RandomSource& random, Progress& progress, const Algorithms& algorithms,
                  const IslandRequest& request) {
    const IslandBounds bounds = prepareIslandBounds(request.size, request.x1, request.y1, request.x2, request.y2);
    if (request.shape == 1)
        markPolygon(heights, random, bounds, request.minPoints, request.maxPoints);
    else if (request.shape == 2)
        markRectangle(heights, bounds);
    else
        markRandomWalk(heights, random, progress, bounds);
    fillIsland(heights, algorithms, request.height);
    progress.stepProgress();
}

}  // namespace terrain
