#pragma once

// A rectangle of map cells: x west to east and y as scripts count them, both
// ends included. Whether it is clamped or ordered is up to whoever makes it.

namespace level {

struct CellRectangle {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    bool operator==(const CellRectangle&) const = default;
};

}  // namespace level
