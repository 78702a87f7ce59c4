// Clamping and ordering of the placement rectangles. Only the lower bounds are
// clamped, on purpose: an upper bound beyond the grid fails the line later,
// when a cell outside the grid is read. The lower bound is held as a byte, so
// taking a negative upper bound into it is an overflow.

#include "placement/SearchRectangle.h"

#include <algorithm>

#include "CheckedArithmetic.h"

namespace placement {

namespace {

void clampAndOrder(std::int16_t& low, std::int16_t& high) {
    low = std::clamp<std::int16_t>(low, 0, 127);
    if (low > high) {
        const std::int16_t oldLow = low;
        low = checked::toByte(high);
        high = oldLow;
    }
}

}  // namespace

SearchRectangle clampAndOrder(SearchRectangle rectangle) {
    clampAndOrder(rectangle.xMin, rectangle.xMax);
    clampAndOrder(rectangle.yMin, rectangle.yMax);
    return rectangle;
}

}  // namespace placement
