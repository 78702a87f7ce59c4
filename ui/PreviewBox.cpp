#include "PreviewBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "DrawMap.h"
#include "PictureImage.h"

namespace {
constexpr int BorderWidth = 2;
}

PreviewBox::PreviewBox(QWidget* parent) : QFrame(parent), surface_(preview::PictureSize, preview::PictureSize) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setMouseTracking(true);  // the caption follows the pointer without a button held
}

void PreviewBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), imageOf(surface_));
}

QPointF PreviewBox::inPicture(const QMouseEvent* event) const {
    return event->position() - QPointF(contentsRect().topLeft());
}

// Qt grabs the pointer for the widget while a button is held, so moves beyond
// the border keep arriving here with coordinates outside the picture.
void PreviewBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseDown(event->button(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PreviewBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseMove(event->buttons(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = inPicture(event);
    emit mouseUp(event->button(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}
