#pragma once

// The visible picture box of the preview: shows its own retained picture
// inside a 2-pixel border, outlines rectangles of cells over it where the
// picture, rolled by the scroll offsets, shows them, and reports the pointer
// in picture pixels.

#include <QFrame>
#include <optional>

#include "Picture.h"
#include "script/LineRectangle.h"

class PreviewBox : public QFrame {
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    explicit PreviewBox(QWidget* parent);

    // The retained picture: whatever is copied into it is what the box shows.
    preview::Picture& surface() { return surface_; }
    const preview::Picture& surface() const { return surface_; }
    void showSurface() { update(); }

    // How far the retained picture is rolled (in pixels), and how many pixels
    // a cell has, so that outlines land on the cells the picture shows.
    void setPictureGeometry(int pixelsPerCell, int rolledX, int rolledY);

    enum class Outline { EditedLine, Selection };
    void setOutline(Outline which, std::optional<script::CellRectangle> cells);
    std::optional<script::CellRectangle> outline(Outline which) const;

signals:
    // x and y are in pixels of the picture, counted from its top-left corner;
    // while a button is held they keep arriving outside the box.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void mouseMove(Qt::MouseButtons buttons, float x, float y);
    void mouseUp(Qt::MouseButton button, float x, float y);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF inPicture(const QMouseEvent* event) const;
    void drawOutline(QPainter& painter, const script::CellRectangle& cells, const QColor& colour) const;

    preview::Picture surface_;
    int pixelsPerCell_ = 3;
    int rolledX_ = 0;
    int rolledY_ = 0;
    std::optional<script::CellRectangle> editedLine_;
    std::optional<script::CellRectangle> selection_;
};
