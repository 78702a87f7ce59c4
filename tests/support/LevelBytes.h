#pragma once

// Bytes of a level image written by hand, for levels no run could make.

#include <cstddef>
#include <string>

#include "level/LevelLayout.h"

// The height of cell (x, y) of the level grid, low byte first.
inline void setHeight(std::string& image, int x, int y, unsigned height) {
    const std::size_t at = level::heightOffset(x, y);
    image[at] = static_cast<char>(height % 256);
    image[at + 1] = static_cast<char>(height / 256);
}

// The model, type, owner and position bytes of record slot k; the rest of the
// record is left as it is.
inline void setSlot(std::string& image, int k, int model, int type, int owner, int column, int row) {
    const std::size_t at = level::slotOffset(k);
    image[at] = static_cast<char>(model);
    image[at + 1] = static_cast<char>(type);
    image[at + 2] = static_cast<char>(owner);
    image[at + 4] = static_cast<char>(column);
    image[at + 6] = static_cast<char>(row);
}
