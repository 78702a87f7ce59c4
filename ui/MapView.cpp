#include "MapView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "CellReadout.h"
#include "DrawMap.h"
#include "PictureImage.h"
#include "StartPicture.h"
#include "level/LevelLayout.h"

namespace {

constexpr int WheelStepCells = 3;  // one notch of the wheel scrolls this many cells

// Halves go to the even neighbour, as every conversion to a whole number here.
int wholePixels(double value) { return static_cast<int>(std::lrint(value)); }

int wrapped(int value, int size) { return ((value % size) + size) % size; }

// A drag step of `step` pixels moves the picture with the pointer. The
// remainder keeps the dividend's sign and a negative one becomes 0, so one
// move of more than the picture's size + offset pixels to the right stops at
// 0 instead of wrapping. Kept: it is how the map has always scrolled, and
// such a fling is a quick way back to the unscrolled map.
int scrolledBy(int offset, int step, int size) {
    const int rolled = (offset + size - step) % size;
    return rolled < 0 ? 0 : rolled;
}

}  // namespace

MapView::MapView(QWidget* parent) : QAbstractScrollArea(parent), level_(level::ImageBytes, '\0'), picture_(1, 1) {
    viewport()->setMouseTracking(true);  // the readout follows the pointer without a button held
    viewport()->setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette background = viewport()->palette();
    background.setColor(QPalette::Window, QColor(72, 76, 84));
    viewport()->setPalette(background);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    redraw();
}

int MapView::pictureSize() const { return level::MapSize * pixelsPerCell_; }

// A selection belonged to the level it was made on.
void MapView::showLevel(const std::string& level) {
    level_ = level;
    startPicture_ = false;
    selection_.reset();
    redraw();
    setPointer(pointer_);
}

void MapView::redraw() {
    picture_ = startPicture_ ? startPicture(pictureSize())
                             : preview::pictureOf(preview::levelShowing(level_, layers_), pixelsPerCell_);
    image_ = imageOf(picture_);
    updateScrollBars();
    viewport()->update();
}

void MapView::setZoom(int pixelsPerCell, std::optional<QPoint> anchor) {
    pixelsPerCell = std::clamp(pixelsPerCell, MinZoom, MaxZoom);
    if (pixelsPerCell == pixelsPerCell_) return;
    const QRect before = mapArea();
    const QPoint at = anchor && before.contains(*anchor) ? *anchor : before.center();
    // The same point of the map stays under the anchor.
    const QPointF shown = pictureAt(at);
    const double across = std::fmod(shown.x(), pictureSize()) / pictureSize();
    const double down = std::fmod(shown.y(), pictureSize()) / pictureSize();
    pixelsPerCell_ = pixelsPerCell;
    const QRect after = mapArea();
    const int size = pictureSize();
    // The start picture is not a map: it stays whole at any zoom.
    scrollX_ = startPicture_ ? 0 : wrapped(wholePixels(across * size) - (at.x() - after.left()), size);
    scrollY_ = startPicture_ ? 0 : wrapped(wholePixels(down * size) - (at.y() - after.top()), size);
    redraw();
    setPointer(pointer_);
    emit zoomChanged(pixelsPerCell_);
}

void MapView::fitToView() {
    const QSize room = viewport()->size();
    setZoom(std::min(room.width(), room.height()) / level::MapSize);
}

void MapView::setScrollOffset(QPoint offset) {
    offset = {wrapped(offset.x(), pictureSize()), wrapped(offset.y(), pictureSize())};
    if (offset != scrollOffset()) leaveStartPicture();
    scrollX_ = offset.x();
    scrollY_ = offset.y();
    updateScrollBars();
    viewport()->update();
    setPointer(pointer_);
}

QRect MapView::mapArea() const {
    const QSize room = viewport()->size();
    const int width = std::min(pictureSize(), room.width());
    const int height = std::min(pictureSize(), room.height());
    return {(room.width() - width) / 2, (room.height() - height) / 2, width, height};
}

// The picture pixel under a viewport point, not yet wrapped: from the scroll
// offset up to the offset plus the map's width, so that a run across the
// seam shows as one.
QPointF MapView::pictureAt(QPointF viewportPoint) const {
    const QRect area = mapArea();
    return viewportPoint - QPointF(area.topLeft()) + QPointF(scrollX_, scrollY_);
}

std::optional<QPoint> MapView::cellAt(QPoint viewportPoint) const {
    if (!mapArea().contains(viewportPoint)) return std::nullopt;
    const QPointF at = pictureAt(viewportPoint);
    const int size = pictureSize();
    return QPoint(wrapped(static_cast<int>(at.x()), size) / pixelsPerCell_,
                  wrapped(static_cast<int>(at.y()), size) / pixelsPerCell_);
}

void MapView::setTool(Tool tool) {
    tool_ = tool;
    viewport()->setCursor(tool == Tool::Rectangle ? Qt::CrossCursor : Qt::OpenHandCursor);
}

void MapView::setLayers(const preview::ObjectLayers& layers) {
    layers_ = layers;
    redraw();
}

void MapView::clearSelection() {
    selection_.reset();
    viewport()->update();
}

void MapView::setLineRectangle(std::optional<script::CellRectangle> cells) {
    lineRectangle_ = cells;
    viewport()->update();
}

// The scroll bars stand for the offsets while the map is larger than the
// view; a map that fits has none, and scrolls only by dragging and the wheel.
void MapView::updateScrollBars() {
    const QScopedValueRollback settingBars(settingBars_, true);
    const QSize room = viewport()->size();
    const int size = pictureSize();
    const auto fit = [size](QScrollBar* bar, int extent, int offset) {
        bar->setRange(0, size > extent ? size - 1 : 0);
        bar->setPageStep(std::max(1, std::min(size, extent)));
        bar->setSingleStep(std::max(1, size / level::MapSize));
        bar->setValue(offset);
    };
    fit(horizontalScrollBar(), room.width(), scrollX_);
    fit(verticalScrollBar(), room.height(), scrollY_);
}

// Scrolling shows the map: the start picture has said what it had to say.
void MapView::leaveStartPicture() {
    if (!startPicture_) return;
    startPicture_ = false;
    redraw();
}

void MapView::scrollContentsBy(int, int) {
    if (settingBars_) return;  // the bars follow the offsets, not the other way round
    const QPoint before = scrollOffset();
    if (horizontalScrollBar()->maximum() > 0) scrollX_ = horizontalScrollBar()->value();
    if (verticalScrollBar()->maximum() > 0) scrollY_ = verticalScrollBar()->value();
    if (scrollOffset() != before) leaveStartPicture();
    viewport()->update();
    setPointer(pointer_);
}

void MapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// The readout follows the cell under the pointer, also when the map moves
// under a pointer that stays.
void MapView::setPointer(std::optional<QPoint> viewportPoint) {
    pointer_ = viewportPoint;
    const std::optional<QPoint> cell = pointer_ ? cellAt(*pointer_) : std::nullopt;
    const QString text = cell ? describeCell(level_, cell->x(), cell->y()) : QString();
    if (text == readout_) return;
    readout_ = text;
    emit readoutChanged(readout_);
}

// Up to four pieces of the picture make the rolled map: viewport pixel (u, v)
// of the map shows picture pixel ((u + sx) mod size, (v + sy) mod size).
void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QRect area = mapArea();
    const int size = pictureSize();
    const int firstWidth = std::min(area.width(), size - scrollX_);
    const int firstHeight = std::min(area.height(), size - scrollY_);
    const struct {
        int at, from, length;
    } across[] = {{0, scrollX_, firstWidth}, {firstWidth, 0, area.width() - firstWidth}},
      down[] = {{0, scrollY_, firstHeight}, {firstHeight, 0, area.height() - firstHeight}};
    for (const auto& x : across)
        for (const auto& y : down)
            if (x.length > 0 && y.length > 0)
                painter.drawImage(QRect(area.left() + x.at, area.top() + y.at, x.length, y.length), image_,
                                  QRect(x.from, y.from, x.length, y.length));

    painter.setClipRect(area);
    painter.translate(area.topLeft());
    if (lineRectangle_) drawOutline(painter, *lineRectangle_, QColor(255, 230, 0));
    if (selection_) drawOutline(painter, *selection_, acrossSeam_ ? QColor(230, 40, 40) : QColor(255, 255, 255));
}

// The picture is rolled, so a rectangle of cells can show in up to four
// pieces: it is drawn once for each way it can land and clipped to the map.
// A band of colour between two black lines stands out on sea and land alike.
void MapView::drawOutline(QPainter& painter, const script::CellRectangle& cells, const QColor& colour) const {
    const int n = pixelsPerCell_;
    const int size = pictureSize();
    const QRect inPicture(cells.xMin * n, cells.yMin * n, (cells.xMax - cells.xMin + 1) * n,
                          (cells.yMax - cells.yMin + 1) * n);
    const auto frame = [&painter](const QRect& outer, int width, const QColor& with) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), with);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), with);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), with);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), with);
    };
    for (const int dx : {-scrollX_, size - scrollX_}) {
        for (const int dy : {-scrollY_, size - scrollY_}) {
            const QRect shown = inPicture.translated(dx, dy);
            frame(shown, 4, Qt::black);
            frame(shown.adjusted(1, 1, -1, -1), 2, colour);
        }
    }
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    pressedAt_ = at;
    movedFar_ = false;
    if (tool_ == Tool::Rectangle || (event->modifiers() & Qt::ShiftModifier)) {
        pressed_ = Pressed::Selection;
        beginSelection(at);
        return;
    }
    pressed_ = Pressed::Drag;
    dragFrom_ = at;
    viewport()->setCursor(Qt::ClosedHandCursor);
}

// Qt keeps the pointer for the viewport while a button is held, so moves
// beyond the map keep arriving here.
void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if ((at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) movedFar_ = true;
    if (pressed_ == Pressed::Drag) dragBy(at);
    if (pressed_ == Pressed::Selection) extendSelection(at);
    setPointer(at.toPoint());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ == Pressed::None) return;
    const Pressed was = pressed_;
    pressed_ = Pressed::None;
    if (was == Pressed::Selection) {
        endSelection();
        return;
    }
    viewport()->setCursor(tool_ == Tool::Rectangle ? Qt::CrossCursor : Qt::OpenHandCursor);
    if (!movedFar_) clickAt(event->position().toPoint());
}

// Sub-pixel moves add up: the pointer is only taken as moved on at an applied step.
void MapView::dragBy(QPointF viewportPoint) {
    const int stepX = wholePixels(viewportPoint.x() - dragFrom_.x());
    const int stepY = wholePixels(viewportPoint.y() - dragFrom_.y());
    if (stepX == 0 && stepY == 0) return;
    leaveStartPicture();
    scrollX_ = scrolledBy(scrollX_, stepX, pictureSize());
    scrollY_ = scrolledBy(scrollY_, stepY, pictureSize());
    dragFrom_ = viewportPoint;
    updateScrollBars();
    viewport()->update();
}

void MapView::clickAt(QPoint viewportPoint) {
    const std::optional<QPoint> cell = cellAt(viewportPoint);
    if (!cell || startPicture_) return;
    if (const std::optional<int> slot = preview::objectShownAt(level_, cell->x(), cell->y(), layers_))
        emit objectClicked(*slot);
    else
        emit emptyCellClicked();
}

// Corners beyond the map stop at its edge.
void MapView::beginSelection(QPointF viewportPoint) {
    const QRect area = mapArea();
    const QPointF inside(std::clamp(viewportPoint.x(), double(area.left()), double(area.right())),
                         std::clamp(viewportPoint.y(), double(area.top()), double(area.bottom())));
    anchor_ = pictureAt(inside);
    extendSelection(viewportPoint);
}

// A script rectangle runs from its low corner to its high one: a selection
// across the seam where the map wraps would read as the rest of the map.
void MapView::extendSelection(QPointF viewportPoint) {
    const QRect area = mapArea();
    const QPointF inside(std::clamp(viewportPoint.x(), double(area.left()), double(area.right())),
                         std::clamp(viewportPoint.y(), double(area.top()), double(area.bottom())));
    const QPointF to = pictureAt(inside);
    const int size = pictureSize();
    const auto side = [size](double pixel) { return static_cast<int>(std::floor(pixel / size)); };
    acrossSeam_ = side(anchor_.x()) != side(to.x()) || side(anchor_.y()) != side(to.y());
    const auto cell = [this, size](double pixel) { return wrapped(static_cast<int>(pixel), size) / pixelsPerCell_; };
    const int x1 = cell(anchor_.x()), y1 = cell(anchor_.y()), x2 = cell(to.x()), y2 = cell(to.y());
    selection_ = script::CellRectangle{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    viewport()->update();
}

void MapView::endSelection() {
    if (acrossSeam_) {
        acrossSeam_ = false;
        clearSelection();
        emit selectionRefused(QStringLiteral(
            "A rectangle cannot run across the map's edge, where it wraps round: a script rectangle goes from its "
            "low corner to its high one. Drag the map so that the cells lie together, then select again."));
        return;
    }
    if (selection_) emit cellsSelected(*selection_);
}

void MapView::wheelEvent(QWheelEvent* event) {
    const QPoint notches = event->angleDelta() / 120;
    if (event->modifiers() & Qt::ControlModifier) {
        if (notches.y() != 0) setZoom(pixelsPerCell_ + notches.y(), event->position().toPoint());
        event->accept();
        return;
    }
    QPoint step = event->pixelDelta().isNull() ? notches * WheelStepCells * pixelsPerCell_ : event->pixelDelta();
    if (event->modifiers() & Qt::ShiftModifier) step = QPoint(step.y(), step.x());
    setPointer(event->position().toPoint());
    setScrollOffset(scrollOffset() - step);
    event->accept();
}

// The arrow keys scroll by a cell, with Shift by ten.
void MapView::keyPressEvent(QKeyEvent* event) {
    const int cells = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint step;
    switch (event->key()) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    setScrollOffset(scrollOffset() + step * cells * pixelsPerCell_);
}

void MapView::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    if (pressed_ == Pressed::None) setPointer(std::nullopt);
}

bool MapView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave && pressed_ == Pressed::None) setPointer(std::nullopt);
    return QAbstractScrollArea::viewportEvent(event);
}
