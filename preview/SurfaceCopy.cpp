/*
 * Clips a rectangle between two QImage pictures in the same way as the Picture version, then moves
 * each clipped row with memcpy from one scan line to the other.
 */
#include "SurfaceCopy.h"

#include <algorithm>
#include <cstring>

namespace preview {

void copyClipped(QImage& destination, QPoint to, const QImage& source, QPoint from) {
    // Shift both rectangles together until they start inside both pictures.
    int width = source.width(), height = source.height();
    const int shiftX = std::max({0, -to.x(), -from.x()});
    const int shiftY = std::max({0, -to.y(), -from.y()});
    to += QPoint(shiftX, shiftY);
    from += QPoint(shiftX, shiftY);
    width = std::min({width - shiftX, destination.width() - to.x(), source.width() - from.x()});
    height = std::min({height - shiftY, destination.height() - to.y(), source.height() - from.y()});
    if (width <= 0 || height <= 0) return;

    // One row is width QRgb values; a memcpy of that many bytes is only correct for 32-bit pixels,
    // which is why the header requires Format_RGB32.
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int row = 0; row < height; ++row) {
        // Each row is reached through its own scan line, so the copy does not assume that rows lie
        // back to back in memory.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(from.y() + row)) + from.x();
        auto* out = reinterpret_cast<QRgb*>(destination.scanLine(to.y() + row)) + to.x();
        std::memcpy(out, in, rowBytes);
    }
}

}  // namespace preview
