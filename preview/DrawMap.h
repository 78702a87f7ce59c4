#pragma once

// The top-down picture of a level image: 3 pixels per cell (more when the
// window zooms in), land shaded by height, one marker per object. Shared by
// the window and the command-line tool.

#include <cstdint>
#include <string>

#include "Picture.h"

namespace preview {

constexpr int PixelsPerCell = 3;
constexpr int PictureSize = 384;  // 128 cells of 3 pixels

Colour terrainColour(unsigned height);
Colour markerColour(std::uint8_t model, std::uint8_t type, std::uint8_t owner);

// A new picture of the level image `map`: 384 x 384 at 3 pixels per cell,
// 128 * pixelsPerCell square at any other whole number of pixels per cell.
Picture pictureOf(const std::string& map, int pixelsPerCell = PixelsPerCell);

}  // namespace preview

// Draws the whole level image `map` (192137 bytes) into `box`, a 384 x 384
// picture at 3 pixels per cell (128 * pixelsPerCell square otherwise), over
// whatever it held.
void preview::drawMap(preview::Picture& box, const std::string& map, int pixelsPerCell = preview::PixelsPerCell);
