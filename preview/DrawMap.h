#pragma once

// The top-down picture of a level image: 3 pixels per cell, land shaded by
// height, one marker per object. Shared by the window and the command-line tool.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <string>

namespace preview {

constexpr int PixelsPerCell = 3;
constexpr int PictureSize = 384;  // 128 cells of 3 pixels

QColor terrainColour(unsigned height);
QColor markerColour(std::uint8_t model, std::uint8_t type, std::uint8_t owner);

// A new 384 x 384 picture of the level image `map`.
QImage pictureOf(const std::string& map);

}  // namespace preview

// Draws the whole level image `map` (192137 bytes) into `box`, a 384 x 384
// picture in QImage::Format_RGB32, over whatever it held.
void DrawMap(QImage& box, const std::string& map);
