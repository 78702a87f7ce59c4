#include "PreviewBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "DrawMap.h"
#include "PictureImage.h"

PreviewBox::PreviewBox(QWidget* parent) : QFrame(parent), surface_(preview::PictureSize, preview::PictureSize) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setMouseTracking(true);          // the readout follows the pointer without a button held
    setFocusPolicy(Qt::ClickFocus);  // for Ctrl+C of a selected rectangle
}

void PreviewBox::setPictureGeometry(int pixelsPerCell, int rolledX, int rolledY) {
    pixelsPerCell_ = pixelsPerCell;
    rolledX_ = rolledX;
    rolledY_ = rolledY;
    update();
}

void PreviewBox::setOutline(Outline which, std::optional<script::CellRectangle> cells) {
    (which == Outline::EditedLine ? editedLine_ : selection_) = cells;
    update();
}

std::optional<script::CellRectangle> PreviewBox::outline(Outline which) const {
    return which == Outline::EditedLine ? editedLine_ : selection_;
}

void PreviewBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), imageOf(surface_));
    painter.setClipRect(QRect(contentsRect().topLeft(), QSize(surface_.width, surface_.height)));
    painter.translate(contentsRect().topLeft());
    if (editedLine_) drawOutline(painter, *editedLine_, QColor(255, 230, 0));
    if (selection_) drawOutline(painter, *selection_, QColor(255, 255, 255));
}

// The picture is rolled, so a rectangle of cells can show in up to four
// pieces: it is drawn once for each way it can land and clipped to the box.
// A band of colour between two black lines stands out on sea and land alike.
void PreviewBox::drawOutline(QPainter& painter, const script::CellRectangle& cells, const QColor& colour) const {
    const int n = pixelsPerCell_;
    const QRect inPicture(cells.xMin * n, cells.yMin * n, (cells.xMax - cells.xMin + 1) * n,
                          (cells.yMax - cells.yMin + 1) * n);
    const auto frame = [&painter](const QRect& outer, int width, const QColor& with) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), with);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), with);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), with);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), with);
    };
    for (const int dx : {-rolledX_, surface_.width - rolledX_}) {
        for (const int dy : {-rolledY_, surface_.height - rolledY_}) {
            const QRect shown = inPicture.translated(dx, dy);
            frame(shown, 4, Qt::black);
            frame(shown.adjusted(1, 1, -1, -1), 2, colour);
        }
    }
}

QPointF PreviewBox::inPicture(const QMouseEvent* event) const {
    return event->position() - QPointF(contentsRect().topLeft());
}

// Qt grabs the pointer for the widget while a button is held, so moves beyond
// the border keep arriving here with coordinates outside the picture.
void PreviewBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseDown(event->button(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PreviewBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseMove(event->buttons(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseUp(event->button(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PreviewBox::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    emit pointerLeft();
}
