/*
 * Copies a whole source picture, from a start point onwards, into another picture, trimming the
 * rectangle so that every row read and every row written lies inside both pictures.
 */
#include "ClippedCopy.h"

#include <algorithm>

namespace preview {

void copyClipped(Picture& destination, Point to, const Picture& source, Point from) {
    // Shift both rectangles together until they start inside both pictures.
    const int shiftX = std::max({0, -to.x, -from.x});
    const int shiftY = std::max({0, -to.y, -from.y});
    to = {to.x + shiftX, to.y + shiftY};
    from = {from.x + shiftX, from.y + shiftY};
    // With to (-2, 5), from (0, 0), a source 10 wide and a destination 8 wide: the shift of 2
    // gives to.x 0 and from.x 2, so the width is min(8, 8, 8) = 8.
    const int width = std::min({source.width - shiftX, destination.width - to.x, source.width - from.x});
    const int height = std::min({source.height - shiftY, destination.height - to.y, source.height - from.y});
    if (width <= 0 || height <= 0) return;

    for (int row = 0; row < height; ++row)
        std::copy_n(&source.at(from.x, from.y + row), width, &destination.at(to.x, to.y + row));
}

}  // namespace preview
