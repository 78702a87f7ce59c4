// The preview: dragging scrolls it with wrap-around at all four edges (the
// pointer's steps move the scroll offsets and a 20 ms timer copies the
// off-screen picture into the visible box rolled by them); the status line
// names the cell under the pointer; Shift-drag selects a rectangle of cells
// for a script line; the edited line's rectangle is outlined; and the picture
// can be zoomed to whole pixels per cell.

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <cmath>

#include "CellReadout.h"
#include "ClippedCopy.h"
#include "MainWindow.h"
#include "StartPicture.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "level/LevelLayout.h"

namespace {

// Halves go to the even neighbour, as every conversion to a whole number here.
std::int16_t wholePixels(float value) { return static_cast<std::int16_t>(std::lrint(value)); }

// A step of `step` pixels moves the picture with the pointer. The remainder
// keeps the dividend's sign and a negative one becomes 0, so one move of more
// than the picture's size + offset pixels to the right stops at 0 instead of
// wrapping. Kept: it is how the map has always scrolled, and such a fling is
// a quick way back to the unscrolled map.
std::int16_t scrolledBy(std::int16_t offset, std::int16_t step, int size) {
    const int rolled = (offset + size - step) % size;
    return static_cast<std::int16_t>(rolled < 0 ? 0 : rolled);
}

QString rectangleText(const script::CellRectangle& cells) {
    return QStringLiteral("%1,%2,%3,%4").arg(cells.xMin).arg(cells.yMin).arg(cells.xMax).arg(cells.yMax);
}

}  // namespace

int MainWindow::pictureSize() const { return level::MapSize * pixelsPerCell_; }

void MainWindow::pressOnPreview(Qt::MouseButton, Qt::KeyboardModifiers modifiers, float x, float y) {
    if (modifiers & Qt::ShiftModifier) {
        selecting_ = true;
        selectionAnchor_ = cellAt(x, y, true).value();
        extendSelection(x, y);
        return;
    }
    dragging = true;
    dragFromX = x;
    dragFromY = y;
    dragRefreshTimer.start();
}

void MainWindow::moveOnPreview(Qt::MouseButtons, float x, float y) {
    const int size = pictureSize();
    if (selecting_) {
        extendSelection(x, y);
    } else if (dragging) {
        dragStepX = wholePixels(x - dragFromX);
        dragStepY = wholePixels(y - dragFromY);
        // Sub-pixel moves add up: the stored position only follows applied steps.
        if (dragStepX != 0 || dragStepY != 0) {
            scrollX = scrolledBy(scrollX, dragStepX, size);
            scrollY = scrolledBy(scrollY, dragStepY, size);
            dragFromX = x;
            dragFromY = y;
        }
    }
    // The title keeps its old reading, the cell within the visible box with
    // the scroll offsets not added; the status line names the map's cell.
    setWindowTitle(QStringLiteral("Random Map Generator - ") + QString::number(wholePixels(x) / pixelsPerCell_) +
                   QStringLiteral(" , ") + QString::number(wholePixels(y) / pixelsPerCell_));
    const auto cell = cellAt(x, y, false);
    cellReadout.setText(cell ? describeCell(state_.level, cell->x(), cell->y()) : QString());
}

// The picture settles at the offsets the readout counts with.
void MainWindow::releaseOnPreview(Qt::MouseButton, float, float) {
    if (selecting_) {
        selecting_ = false;
        return;
    }
    dragging = false;
    dragRefreshTimer.stop();
    showScrolledPreview();
}

void MainWindow::leavePreview() {
    if (!dragging && !selecting_) cellReadout.clear();
}

// The cell of the map under picture pixel (x, y) of the box as it shows: a
// drag shows the picture at the offsets it has just set; otherwise the box
// shows it as last copied (a new level unscrolled until the next drag). Off
// the picture there is no cell, unless `clampToBox`.
std::optional<QPoint> MainWindow::cellAt(float x, float y, bool clampToBox) const {
    const int size = pictureSize();
    int u = wholePixels(x), v = wholePixels(y);
    if (clampToBox) {
        u = std::clamp(u, 0, size - 1);
        v = std::clamp(v, 0, size - 1);
    } else if (u < 0 || v < 0 || u >= size || v >= size) {
        return std::nullopt;
    }
    const int offsetX = dragging ? scrollX : shownScrollX_;
    const int offsetY = dragging ? scrollY : shownScrollY_;
    return QPoint((u + offsetX) % size / pixelsPerCell_, (v + offsetY) % size / pixelsPerCell_);
}

void MainWindow::extendSelection(float x, float y) {
    const QPoint to = cellAt(x, y, true).value();
    const script::CellRectangle cells{std::min(selectionAnchor_.x(), to.x()), std::min(selectionAnchor_.y(), to.y()),
                                      std::max(selectionAnchor_.x(), to.x()), std::max(selectionAnchor_.y(), to.y())};
    preview.setOutline(PreviewBox::Outline::Selection, cells);
    selectionBox.setText(rectangleText(cells));
    copySelectionAction.setEnabled(true);
}

void MainWindow::copySelection() {
    if (!selectionBox.text().isEmpty()) QGuiApplication::clipboard()->setText(selectionBox.text());
}

// The rectangle of the line the editor's cursor is on, as its command reads it.
void MainWindow::outlineEditedLine() {
    const QString line = scriptEditor.textCursor().block().text();
    const auto cells = script::rectangleOfLine(line.toLatin1().toStdString());
    preview.setOutline(PreviewBox::Outline::EditedLine, cells);
    lineAreaLabel.setText(
        cells ? QStringLiteral("Line %1 covers %2").arg(scriptEditor.cursorLine()).arg(rectangleText(*cells))
              : QString());
}

// Four clipped copies give preview pixel (u, v) = levelPicture pixel
// ((u + sx) mod size, (v + sy) mod size).
void MainWindow::showScrolledPreview() { showRolled(scrollX, scrollY); }

void MainWindow::showRolled(int sx, int sy) {
    const int size = pictureSize();
    preview::Picture& shown = preview.surface();
    preview::copyClipped(shown, {0, 0}, levelPicture, {sx, sy});
    preview::copyClipped(shown, {size - sx, 0}, levelPicture, {0, sy});
    preview::copyClipped(shown, {0, size - sy}, levelPicture, {sx, 0});
    preview::copyClipped(shown, {size - sx, size - sy}, levelPicture, {0, 0});
    showingStartPicture_ = false;
    shownScrollX_ = sx;
    shownScrollY_ = sy;
    preview.setPictureGeometry(pixelsPerCell_, sx, sy);
    preview.showSurface();
}

void MainWindow::showNewLevel() {
    preview::drawMap(levelPicture, state_.level, pixelsPerCell_);
    preview.surface() = levelPicture;
    showingStartPicture_ = false;
    shownScrollX_ = shownScrollY_ = 0;
    preview.setPictureGeometry(pixelsPerCell_, 0, 0);
    preview.showSurface();
}

// The view stays on the same cells: offsets are scaled with the picture.
void MainWindow::setZoom(int pixelsPerCell) {
    pixelsPerCell = std::clamp(pixelsPerCell, MinZoom, MaxZoom);
    zoomBox.setValue(pixelsPerCell);
    if (pixelsPerCell == pixelsPerCell_) return;
    const auto rescaled = [&](int offset) { return offset * pixelsPerCell / pixelsPerCell_; };
    scrollX = static_cast<std::int16_t>(rescaled(scrollX));
    scrollY = static_cast<std::int16_t>(rescaled(scrollY));
    const int shownX = rescaled(shownScrollX_), shownY = rescaled(shownScrollY_);
    pixelsPerCell_ = pixelsPerCell;
    settings_.setZoom(pixelsPerCell);

    const int size = pictureSize();
    levelPicture = preview::pictureOf(state_.level, pixelsPerCell_);
    preview.surface() = preview::Picture(size, size);
    placeClassicControls();
    if (showingStartPicture_) {
        preview.surface() = startPicture(size);
        preview.setPictureGeometry(pixelsPerCell_, 0, 0);
        preview.showSurface();
    } else {
        showRolled(shownX, shownY);
    }
}
