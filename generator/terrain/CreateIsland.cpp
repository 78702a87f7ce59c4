// Islands and lakes: one IS island marks an area of the height grid in one of
// three shapes, then FillIsland closes the area and gives it the island's
// height. Later islands overwrite earlier ones; height 0 over land is a lake.
//
// Deliberate: Shape 1 is the polygon, 2 the rectangle and every other value the
// random-walk blob. Each island makes exactly one progress step, after its fill.

#include "../clsRMG.h"

void clsRMG::CreateIsland(std::int16_t Shape, std::int16_t Size, std::int16_t Height, std::uint8_t MinPoints,
                          std::uint8_t MaxPoints, std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2) {
    const terrain::IslandBounds bounds = terrain::prepareIslandBounds(Size, X1, Y1, X2, Y2);
    if (Shape == 1)
        MarkPolygon(bounds, MinPoints, MaxPoints);
    else if (Shape == 2)
        MarkRectangle(bounds);
    else
        MarkRandomWalk(bounds);
    FillIsland(Height);
    StepProgress();
}
