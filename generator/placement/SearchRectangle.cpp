// Clamping and ordering of the placement rectangles. Only the lower bounds are
// clamped, on purpose: an upper bound beyond the grid fails the line later,
// when a cell outside the grid is read. The lower bound is held as a byte, so
// taking a negative upper bound into it is an overflow.

#include "placement/SearchRectangle.h"

#include <algorithm>

#include "CheckedArithmetic.h"

namespace placement {

namespace {

void clampAndOrderPair(int& low, int& high) {
    low = std::clamp(low, 0, 127);
    if (low > high) {
        const int oldLow = low;
        low = checked::toByte(high);
        high = oldLow;
    }
}

}  // namespace

CellRectangle clampAndOrder(CellRectangle rectangle) {
    clampAndOrderPair(rectangle.xMin, rectangle.xMax);
    clampAndOrderPair(rectangle.yMin, rectangle.yMax);
    return rectangle;
}

}  // namespace placement
