#include "DrawMap.h"

#include "HSLtoRGB.h"
#include "LevelLayout.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr int Hue = 24;
constexpr int Saturation = 224;

QColor fromHSL(int lightness) {
    const RGBTriple rgb = HSLtoRGB(Hue, Saturation, static_cast<std::int16_t>(lightness));
    return QColor(rgb.R, rgb.G, rgb.B);
}

// A box through both corners, clipped to the picture: its outline covers the
// corner pixels, so a box from (x, y) to (x + 3, y + 3) is 4 x 4 pixels and
// overlaps its right and lower neighbours by one pixel.
void drawBox(QImage& box, int left, int top, int right, int bottom, QRgb outline, QRgb fill) {
    const int x1 = std::max(left, 0), x2 = std::min(right, box.width() - 1);
    const int y1 = std::max(top, 0), y2 = std::min(bottom, box.height() - 1);
    for (int y = y1; y <= y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(box.scanLine(y));
        for (int x = x1; x <= x2; ++x) {
            const bool edge = x == left || x == right || y == top || y == bottom;
            line[x] = edge ? outline : fill;
        }
    }
}

std::uint8_t byteAt(const std::string& map, std::size_t offset) { return static_cast<std::uint8_t>(map[offset]); }

}  // namespace

QColor terrainColour(unsigned height) {
    if (height == 0) return QColor(135, 156, 227);
    if (height < 8) return fromHSL(200);
    if (height < 1024) return fromHSL(static_cast<int>(std::nearbyint(178.0 - height / 8.0)));  // halves to even
    return fromHSL(40);
}

QColor markerColour(std::uint8_t model, std::uint8_t type, std::uint8_t owner) {
    switch (owner) {
        case 0:
            return QColor(0, 0, 255);
        case 1:
            return QColor(255, 0, 0);
        case 2:
            return QColor(255, 255, 0);
        case 3:
            return QColor(0, 255, 0);
        default:
            break;
    }
    if (type == 5 && model >= 1 && model <= 6) return QColor(128, 64, 0);
    return QColor(255, 255, 255);
}

QImage pictureOf(const std::string& map) {
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    DrawMap(picture, map);
    return picture;
}

}  // namespace preview

void DrawMap(QImage& box, const std::string& map) {
    using namespace preview;
    constexpr int Last = level::MapSize - 1;
    // Column by column, top to bottom: each box's overlap is covered by the
    // next one, so every cell reads as 3 x 3 pixels.
    for (int x = 0; x <= Last; ++x) {
        for (int y = 0; y <= Last; ++y) {
            const QRgb colour = terrainColour(level::heightAt(map, x, Last - y)).rgb();
            drawBox(box, PixelsPerCell * x, PixelsPerCell * y, PixelsPerCell * x + 3, PixelsPerCell * y + 3, colour,
                    colour);
        }
    }
    // Slot 0, the 55 bytes before the object area, is read like the others:
    // a level file may hold a record there even though the generator never does.
    for (int k = 0; k <= level::RecordSlots; ++k) {
        const std::size_t slot = level::slotOffset(k);
        const std::uint8_t model = byteAt(map, slot), type = byteAt(map, slot + 1), owner = byteAt(map, slot + 2);
        if (model == 0 && type == 0) continue;
        const int px = byteAt(map, slot + 4) / 2 * PixelsPerCell;
        const int py = (255 - byteAt(map, slot + 6)) / 2 * PixelsPerCell;
        drawBox(box, px, py, px + 3, py + 3, qRgb(0, 0, 0), markerColour(model, type, owner).rgb());
    }
}
