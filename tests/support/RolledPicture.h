#pragma once

// A picture rolled round by an offset, as the scrolled preview shows it.

#include "Picture.h"

// Pixel (u, v) of the result is pixel ((u + sx) mod width, (v + sy) mod height)
// of `source`.
inline preview::Picture rolled(const preview::Picture& source, int sx, int sy) {
    preview::Picture result(source.width, source.height);
    for (int v = 0; v < source.height; ++v)
        for (int u = 0; u < source.width; ++u)
            result.at(u, v) = source.at((u + sx) % source.width, (v + sy) % source.height);
    return result;
}
