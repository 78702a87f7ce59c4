#include "DrawMap.h"

#include <algorithm>
#include <cmath>

#include "HslToRgb.h"
#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

namespace preview {

namespace {

constexpr int Hue = 24;
constexpr int Saturation = 224;

Colour fromHSL(int lightness) {
    const preview::RgbTriple shade = preview::hslToRgb(Hue, Saturation, static_cast<std::int16_t>(lightness));
    return rgb(static_cast<std::uint8_t>(shade.R), static_cast<std::uint8_t>(shade.G),
               static_cast<std::uint8_t>(shade.B));
}

// A box through both corners, clipped to the picture: its outline covers the
// corner pixels, so a box from (x, y) to (x + 3, y + 3) is 4 x 4 pixels and
// overlaps its right and lower neighbours by one pixel. Zoomed in, a cell of
// n pixels is a box from (x, y) to (x + n, y + n) alike.
void drawBox(Picture& box, int left, int top, int right, int bottom, Colour outline, Colour fill) {
    const int x1 = std::max(left, 0), x2 = std::min(right, box.width - 1);
    const int y1 = std::max(top, 0), y2 = std::min(bottom, box.height - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const bool edge = x == left || x == right || y == top || y == bottom;
            box.at(x, y) = edge ? outline : fill;
        }
    }
}

}  // namespace

Colour terrainColour(unsigned height) {
    if (height == 0) return rgb(135, 156, 227);
    if (height < 8) return fromHSL(200);
    if (height < 1024) return fromHSL(static_cast<int>(std::nearbyint(178.0 - height / 8.0)));  // halves to even
    return fromHSL(40);
}

Colour markerColour(std::uint8_t model, std::uint8_t type, std::uint8_t owner) {
    switch (owner) {
        case 0:
            return rgb(0, 0, 255);
        case 1:
            return rgb(255, 0, 0);
        case 2:
            return rgb(255, 255, 0);
        case 3:
            return rgb(0, 255, 0);
        default:
            break;
    }
    if (level::isTreeLike(model, type)) return rgb(128, 64, 0);
    return rgb(255, 255, 255);
}

Picture pictureOf(const std::string& map, int pixelsPerCell) {
    const int size = level::MapSize * pixelsPerCell;
    Picture picture(size, size);
    preview::drawMap(picture, map, pixelsPerCell);
    return picture;
}

}  // namespace preview

void preview::drawMap(preview::Picture& box, const std::string& map, int pixelsPerCell) {
    using namespace preview;
    constexpr int Last = level::MapSize - 1;
    const int n = pixelsPerCell;
    // Column by column, top to bottom: each box's overlap is covered by the
    // next one, so every cell reads as n x n pixels.
    for (int x = 0; x <= Last; ++x) {
        for (int y = 0; y <= Last; ++y) {
            const Colour colour = terrainColour(level::heightAt(map, x, Last - y));
            drawBox(box, n * x, n * y, n * x + n, n * y + n, colour, colour);
        }
    }
    // Slot 0, the 55 bytes before the object area, is read like the others:
    // a level file may hold a record there even though the generator never does.
    for (int k = 0; k <= level::RecordSlots; ++k) {
        // Any byte values give a cell inside the map: the preview's row is the script's y.
        const level::StoredObject object = level::objectInSlot(map, k);
        if (object.empty()) continue;
        const int px = n * object.x(), py = n * object.y();
        drawBox(box, px, py, px + n, py + n, rgb(0, 0, 0), markerColour(object.model, object.type, object.owner));
    }
}
