// Dragging the preview: the pointer's steps move the scroll offsets, and a
// 20 ms timer copies the off-screen picture into the visible box rolled by
// them, wrapping at all four edges.

#include "SurfaceCopy.h"
#include "frmMain.h"

#include <cmath>

namespace {

constexpr int Size = preview::PictureSize;

// Halves go to the even neighbour, as every conversion to a whole number here.
std::int16_t wholePixels(float value) { return static_cast<std::int16_t>(std::lrint(value)); }

// A step of `step` pixels moves the picture with the pointer. The remainder
// keeps the dividend's sign and a negative one becomes 0, so one move of more
// than 384 + offset pixels to the right stops at 0 instead of wrapping: kept
// as the scrolling has always behaved.
std::int16_t scrolledBy(std::int16_t offset, std::int16_t step) {
    const int rolled = (offset + Size - step) % Size;
    return static_cast<std::int16_t>(rolled < 0 ? 0 : rolled);
}

}  // namespace

void frmMain::Picture1_MouseDown(Qt::MouseButton, float X, float Y) {
    Mousedown = true;
    MousePrevX = X;
    MousePrevY = Y;
    tmrRefresh.start();
}

void frmMain::Picture1_MouseMove(Qt::MouseButtons, float X, float Y) {
    if (Mousedown) {
        MouseDX = wholePixels(X - MousePrevX);
        MouseDY = wholePixels(Y - MousePrevY);
        // Sub-pixel moves add up: the stored position only follows applied steps.
        if (MouseDX != 0 || MouseDY != 0) {
            mapXscroll = scrolledBy(mapXscroll, MouseDX);
            mapYscroll = scrolledBy(mapYscroll, MouseDY);
            MousePrevX = X;
            MousePrevY = Y;
        }
    }
    // The cell under the pointer within the visible box, offsets not added.
    const int cellX = wholePixels(X) / preview::PixelsPerCell;
    const int cellY = wholePixels(Y) / preview::PixelsPerCell;
    setWindowTitle(QStringLiteral("Random Map Generator - ") + QString::number(cellX) + QStringLiteral(" , ") +
                   QString::number(cellY));
}

void frmMain::Picture1_MouseUp(Qt::MouseButton, float, float) {
    Mousedown = false;
    tmrRefresh.stop();
}

// Four clipped copies give Picture1 pixel (u, v) = Picture2 pixel
// ((u + sx) mod 384, (v + sy) mod 384).
void frmMain::tmrRefresh_Timer() {
    const int sx = mapXscroll, sy = mapYscroll;
    preview::Picture& shown = Picture1.surface();
    preview::copyClipped(shown, {0, 0}, Picture2, {sx, sy});
    preview::copyClipped(shown, {Size - sx, 0}, Picture2, {0, sy});
    preview::copyClipped(shown, {0, Size - sy}, Picture2, {sx, 0});
    preview::copyClipped(shown, {Size - sx, Size - sy}, Picture2, {0, 0});
    Picture1.showSurface();
}
