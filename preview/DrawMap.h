#pragma once

// The top-down picture of a level image: 3 pixels per cell, land shaded by
// height, one marker per object. Shared by the window and the command-line tool.

#include "Picture.h"

#include <cstdint>
#include <string>

namespace preview {

constexpr int PixelsPerCell = 3;
constexpr int PictureSize = 384;  // 128 cells of 3 pixels

Colour terrainColour(unsigned height);
Colour markerColour(std::uint8_t model, std::uint8_t type, std::uint8_t owner);

// A new 384 x 384 picture of the level image `map`.
Picture pictureOf(const std::string& map);

}  // namespace preview

// Draws the whole level image `map` (192137 bytes) into `box`, a 384 x 384
// picture, over whatever it held.
void DrawMap(preview::Picture& box, const std::string& map);
