// Dragging the preview: the pointer's steps move the scroll offsets, and a
// 20 ms timer copies the off-screen picture into the visible box rolled by
// them, wrapping at all four edges.

#include <cmath>

#include "MainWindow.h"
#include "SurfaceCopy.h"

namespace {

constexpr int Size = preview::PictureSize;

// Halves go to the even neighbour, as every conversion to a whole number here.
std::int16_t wholePixels(float value) { return static_cast<std::int16_t>(std::lrint(value)); }

// A step of `step` pixels moves the picture with the pointer. The remainder
// keeps the dividend's sign and a negative one becomes 0, so one move of more
// than 384 + offset pixels to the right stops at 0 instead of wrapping. Kept:
// it is how the map has always scrolled, and such a fling is a quick way back
// to the unscrolled map.
std::int16_t scrolledBy(std::int16_t offset, std::int16_t step) {
    const int rolled = (offset + Size - step) % Size;
    return static_cast<std::int16_t>(rolled < 0 ? 0 : rolled);
}

}  // namespace

void MainWindow::pressOnPreview(Qt::MouseButton, float x, float y) {
    dragging = true;
    dragFromX = x;
    dragFromY = y;
    dragRefreshTimer.start();
}

void MainWindow::moveOnPreview(Qt::MouseButtons, float x, float y) {
    if (dragging) {
        dragStepX = wholePixels(x - dragFromX);
        dragStepY = wholePixels(y - dragFromY);
        // Sub-pixel moves add up: the stored position only follows applied steps.
        if (dragStepX != 0 || dragStepY != 0) {
            scrollX = scrolledBy(scrollX, dragStepX);
            scrollY = scrolledBy(scrollY, dragStepY);
            dragFromX = x;
            dragFromY = y;
        }
    }
    // The cell under the pointer within the visible box, offsets not added.
    const int cellX = wholePixels(x) / preview::PixelsPerCell;
    const int cellY = wholePixels(y) / preview::PixelsPerCell;
    setWindowTitle(QStringLiteral("Random Map Generator - ") + QString::number(cellX) + QStringLiteral(" , ") +
                   QString::number(cellY));
}

void MainWindow::releaseOnPreview(Qt::MouseButton, float, float) {
    dragging = false;
    dragRefreshTimer.stop();
}

// Four clipped copies give preview pixel (u, v) = levelPicture pixel
// ((u + sx) mod 384, (v + sy) mod 384).
void MainWindow::showScrolledPreview() {
    const int sx = scrollX, sy = scrollY;
    preview::Picture& shown = preview.surface();
    preview::copyClipped(shown, {0, 0}, levelPicture, {sx, sy});
    preview::copyClipped(shown, {Size - sx, 0}, levelPicture, {0, sy});
    preview::copyClipped(shown, {0, Size - sy}, levelPicture, {sx, 0});
    preview::copyClipped(shown, {Size - sx, Size - sy}, levelPicture, {0, 0});
    preview.showSurface();
}
