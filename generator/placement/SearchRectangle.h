#pragma once

// The rectangle of an RS, WI or TR line, made usable for drawing cells.

#include <cstdint>

namespace placement {

struct SearchRectangle {
    std::int16_t xMin;
    std::int16_t yMin;
    std::int16_t xMax;
    std::int16_t yMax;
};

// Clamps the lower bounds into 0-127 and puts each pair in order. The upper
// bounds stay unclamped, and a lower bound taken from a negative upper bound
// is a byte overflow (ScriptFault).
SearchRectangle clampAndOrder(SearchRectangle rectangle);

}  // namespace placement
