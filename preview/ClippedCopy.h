#pragma once

// Rectangle copies between pictures, as the scrolled preview needs them.

#include "Picture.h"

namespace preview {

struct Point {
    int x = 0;
    int y = 0;
};

// Copies `source` from `from` onwards, with the source's full width and
// height, to `to` in `destination`, clipped to both pictures.
void copyClipped(Picture& destination, Point to, const Picture& source, Point from);

}  // namespace preview
