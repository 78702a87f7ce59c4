#pragma once

// The map: the level's picture in a view that scrolls with wrap-around at all
// four edges (dragged with the mouse, by the wheel or the scroll bars) and
// zooms in whole pixels per cell (Ctrl+wheel at the pointer, or fit to the
// view) without ever asking the window for more room. It names the cell under
// the pointer, selects rectangles of cells (Shift-drag, or drag with the
// rectangle tool), outlines the rectangle of the line being edited, hides
// object layers, and tells which object was clicked.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

#include "ObjectLayers.h"
#include "Picture.h"
#include "script/LineRectangle.h"

class MapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int MinZoom = 1;  // pixels per cell
    static constexpr int MaxZoom = 16;
    static constexpr int ClassicZoom = 3;

    enum class Tool { Pan, Rectangle };

    explicit MapView(QWidget* parent = nullptr);

    // Shows `level` (192137 bytes) at the scroll offsets the view has, with no selection.
    void showLevel(const std::string& level);
    const std::string& level() const { return level_; }
    bool showsStartPicture() const { return startPicture_; }

    int zoom() const { return pixelsPerCell_; }
    // Keeps the cell under `anchor` (a point of the viewport) where it is;
    // by default the middle of the map shown.
    void setZoom(int pixelsPerCell, std::optional<QPoint> anchor = std::nullopt);
    void zoomIn() { setZoom(pixelsPerCell_ + 1); }
    void zoomOut() { setZoom(pixelsPerCell_ - 1); }
    // The largest zoom at which the whole map fits the view.
    void fitToView();

    // How far the picture is rolled, in its pixels: the viewport's first
    // pixel of the map shows picture pixel (x, y).
    QPoint scrollOffset() const { return {scrollX_, scrollY_}; }
    void setScrollOffset(QPoint offset);

    // Where the map shows in the viewport: the whole viewport, or the whole
    // picture in its middle when the viewport is larger.
    QRect mapArea() const;
    // The cell shown at a point of the viewport; nothing outside the map.
    std::optional<QPoint> cellAt(QPoint viewportPoint) const;

    // What the status line says of the cell under the pointer; empty when
    // the pointer is not over the map.
    QString readout() const { return readout_; }

    Tool tool() const { return tool_; }
    void setTool(Tool tool);

    const preview::ObjectLayers& layers() const { return layers_; }
    void setLayers(const preview::ObjectLayers& layers);

    std::optional<script::CellRectangle> selection() const { return selection_; }
    void clearSelection();
    std::optional<script::CellRectangle> lineRectangle() const { return lineRectangle_; }
    void setLineRectangle(std::optional<script::CellRectangle> cells);

signals:
    void zoomChanged(int pixelsPerCell);
    void readoutChanged(const QString& readout);
    // A rectangle selected and let go.
    void cellsSelected(const script::CellRectangle& cells);
    // A selection that cannot be a script rectangle, and why.
    void selectionRefused(const QString& reason);
    // A click (no drag) on an object the picture shows; `slot` is its record.
    void objectClicked(int slot);
    // A click where no object shows.
    void emptyCellClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int pictureSize() const;
    void redraw();
    void leaveStartPicture();
    void updateScrollBars();
    void setPointer(std::optional<QPoint> viewportPoint);
    QPointF pictureAt(QPointF viewportPoint) const;
    void drawOutline(QPainter& painter, const script::CellRectangle& cells, const QColor& colour) const;
    void beginSelection(QPointF viewportPoint);
    void extendSelection(QPointF viewportPoint);
    void endSelection();
    void dragBy(QPointF viewportPoint);
    void clickAt(QPoint viewportPoint);

    std::string level_;
    bool startPicture_ = true;
    preview::ObjectLayers layers_;
    int pixelsPerCell_ = ClassicZoom;
    preview::Picture picture_;  // the whole map at the zoom, drawn once per level, zoom and layers
    QImage image_;              // picture_ through Qt's eyes
    int scrollX_ = 0;
    int scrollY_ = 0;
    Tool tool_ = Tool::Pan;
    bool settingBars_ = false;

    enum class Pressed { None, Drag, Selection };
    Pressed pressed_ = Pressed::None;
    QPointF dragFrom_;       // the pointer at the last applied drag step
    QPointF pressedAt_;      // where the button went down, for telling a click from a drag
    bool movedFar_ = false;  // the pointer went far enough for a drag
    QPointF anchor_;         // the selection's first corner in unrolled picture pixels
    bool acrossSeam_ = false;
    std::optional<QPoint> pointer_;  // in the viewport, while over the map or held
    QString readout_;
    std::optional<script::CellRectangle> selection_;
    std::optional<script::CellRectangle> lineRectangle_;
};
