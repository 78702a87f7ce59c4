#pragma once

// The visible picture box of the preview: shows its own retained 384 x 384
// picture inside a 2-pixel border and reports the pointer in picture pixels.

#include <QFrame>

#include "Picture.h"

class PreviewBox : public QFrame {
    Q_OBJECT

public:
    explicit PreviewBox(QWidget* parent);

    // The retained picture: whatever is copied into it is what the box shows.
    preview::Picture& surface() { return surface_; }
    const preview::Picture& surface() const { return surface_; }
    void showSurface() { update(); }

signals:
    // x and y are in pixels of the picture, counted from its top-left corner;
    // while a button is held they keep arriving outside the box.
    void mouseDown(Qt::MouseButton button, float x, float y);
    void mouseMove(Qt::MouseButtons buttons, float x, float y);
    void mouseUp(Qt::MouseButton button, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF inPicture(const QMouseEvent* event) const;

    preview::Picture surface_;
};
