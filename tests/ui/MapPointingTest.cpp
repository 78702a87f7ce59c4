// Pointing at the map: the status line names the cell under the pointer in
// script coordinates through wrap-around drags and at every zoom; Shift-drag
// selects cells as x1,y1,x2,y2; the edited line's rectangle is outlined where
// the rolled picture shows it; zoom keeps the classic panel's order.

#include <QClipboard>
#include <QRegularExpression>
#include <QToolButton>

#include "DrawMap.h"
#include "LevelBytes.h"
#include "RolledPicture.h"
#include "WindowHarness.h"

namespace {

// Script cell (x, y) has height 128 y + x + 1, so a height names its cell.
QByteArray numberedLevel() {
    std::string map(level::ImageBytes, '\0');
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) setHeight(map, x, 127 - y, static_cast<unsigned>(128 * y + x + 1));
    // A wildie at (40, 50) and a site of player 2 at (41, 50).
    setSlot(map, 1, 1, 1, 255, 2 * 40, 2 * (127 - 50));
    setSlot(map, 2, 7, 1, 2, 2 * 41, 2 * (127 - 50));
    return QByteArray::fromStdString(map);
}

QPoint border(PreviewBox* box) { return box->contentsRect().topLeft(); }

// The cell the readout names, taken from the height it reports.
QPoint cellByHeight(const QString& readout) {
    const QRegularExpressionMatch height = QRegularExpression(QStringLiteral("height (\\d+)")).match(readout);
    if (!height.hasMatch()) return {-1, -1};
    const int h = height.captured(1).toInt() - 1;
    return {h % 128, h / 128};
}

QPoint cellByName(const QString& readout) {
    const QRegularExpressionMatch cell = QRegularExpression(QStringLiteral("^Cell (\\d+), (\\d+)")).match(readout);
    return cell.hasMatch() ? QPoint(cell.captured(1).toInt(), cell.captured(2).toInt()) : QPoint(-1, -1);
}

void openNumberedLevel(WindowHarness& harness) {
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), numberedLevel()));
}

// Drags the map from `from` by `by` picture pixels with real pointer events.
void dragMap(WindowHarness& harness, QPoint from, QPoint by) {
    PreviewBox* box = harness.preview();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from + border(box));
    QTest::mouseMove(box, from + by + border(box));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, from + by + border(box));
}

}  // namespace

class MapPointingTest : public QObject {
    Q_OBJECT

private slots:
    void readoutAfterAWrapAroundDrag_data();
    void readoutAfterAWrapAroundDrag();
    void readoutStaysOnTheCellWhileDragging();
    void readoutNamesTheObjects();
    void shiftDragSelectsCells();
    void editedLineIsOutlinedWhereTheMapShowsIt();
    void zoomGrowsThePreviewBesideTheClassicControls_data();
    void zoomGrowsThePreviewBesideTheClassicControls();
    void zoomIsRemembered();
};

void MapPointingTest::readoutAfterAWrapAroundDrag_data() {
    QTest::addColumn<int>("zoom");
    for (const int zoom : {3, 5, 8}) QTest::addRow("%d pixels per cell", zoom) << zoom;
}

// Dragged 300 pixels left and 250 up, the picture wraps round both edges;
// each point of the box then shows, and the readout names, the cell
// (u + 300) / n, (v + 250) / n modulo the map.
void MapPointingTest::readoutAfterAWrapAroundDrag() {
    QFETCH(int, zoom);
    WindowHarness harness;
    harness.control<QSpinBox>("zoomBox")->setValue(zoom);
    openNumberedLevel(harness);
    const int size = 128 * zoom;
    dragMap(harness, QPoint(size - 20, size - 20), QPoint(-300, -250));
    QCOMPARE(int(harness.window.scrollX), 300);
    QCOMPARE(int(harness.window.scrollY), 250);

    PreviewBox* box = harness.preview();
    auto* readout = harness.control<QLabel>("cellReadout");
    for (const QPoint at : {QPoint(0, 0), QPoint(10, 300), QPoint(size - 301, size - 251), QPoint(size - 300, 7),
                            QPoint(size - 1, size - 1)}) {
        QTest::mouseMove(box, at + border(box));
        const QPoint expected(((at.x() + 300) % size) / zoom, ((at.y() + 250) % size) / zoom);
        QCOMPARE(cellByName(readout->text()), expected);
        QCOMPARE(cellByHeight(readout->text()), expected);
        // What the box shows there is that cell.
        QCOMPARE(box->surface().at(at.x(), at.y()),
                 preview::terrainColour(static_cast<unsigned>(128 * expected.y() + expected.x() + 1)));
    }
}

// The map follows the pointer, so the cell under it stays the same, also
// when the picture wraps under it.
void MapPointingTest::readoutStaysOnTheCellWhileDragging() {
    WindowHarness harness;
    openNumberedLevel(harness);
    PreviewBox* box = harness.preview();
    auto* readout = harness.control<QLabel>("cellReadout");
    QTest::mouseMove(box, QPoint(370, 20) + border(box));
    const QPoint grabbed = cellByName(readout->text());
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(370, 20) + border(box));
    for (const QPoint at : {QPoint(300, 60), QPoint(120, 200), QPoint(5, 380)}) {
        QTest::mouseMove(box, at + border(box));
        QCOMPARE(cellByName(readout->text()), grabbed);
        QCOMPARE(cellByHeight(readout->text()), grabbed);
    }
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 380) + border(box));
    QCOMPARE(cellByName(readout->text()), grabbed);
}

void MapPointingTest::readoutNamesTheObjects() {
    WindowHarness harness;
    openNumberedLevel(harness);
    PreviewBox* box = harness.preview();
    auto* readout = harness.control<QLabel>("cellReadout");
    QTest::mouseMove(box, QPoint(40 * 3 + 1, 50 * 3 + 1) + border(box));
    QCOMPARE(readout->text(), QStringLiteral("Cell 40, 50   height 6441   wildie"));
    QTest::mouseMove(box, QPoint(41 * 3 + 1, 50 * 3 + 1) + border(box));
    QCOMPARE(readout->text(), QStringLiteral("Cell 41, 50   height 6442   reincarnation site of player 2"));
}

// After a wrap-around drag the corners are the cells under the pointer; a
// selection does not scroll the map. The button and Ctrl+C copy it.
void MapPointingTest::shiftDragSelectsCells() {
    WindowHarness harness;
    openNumberedLevel(harness);
    dragMap(harness, QPoint(300, 300), QPoint(-100, -60));  // offsets 100, 60
    PreviewBox* box = harness.preview();
    QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(330, 30) + border(box));
    QTest::mouseMove(box, QPoint(240, 90) + border(box));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(240, 90) + border(box));
    QCOMPARE(int(harness.window.scrollX), 100);
    QCOMPARE(int(harness.window.scrollY), 60);
    // (330 + 100) mod 384 = 46 is cell 15; (240 + 100) = 340 is cell 113.
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QStringLiteral("15,30,113,50"));
    QCOMPARE(box->outline(PreviewBox::Outline::Selection), std::optional(script::CellRectangle{15, 30, 113, 50}));

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(harness.control<QToolButton>("copySelectionButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15,30,113,50"));

    // Dragged past the box's edge, the corner stops at the cell on the edge.
    QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10) + border(box));
    QTest::mouseMove(box, QPoint(-50, -50) + border(box));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(-50, -50) + border(box));
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QStringLiteral("33,20,36,23"));
    QGuiApplication::clipboard()->clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("33,20,36,23"));
}

// The outline is drawn over the picture where the rolled picture shows those
// cells: after a drag of 150 pixels left, cell 50's left edge is at 0 and cell
// 10's at 384 - 120.
void MapPointingTest::editedLineIsOutlinedWhereTheMapShowsIt() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("// two\nISLAND=1,0,5,9,10,20,60,70\nSMOOTH=1"));
    harness.editor()->goToLine(2);
    PreviewBox* box = harness.preview();
    QCOMPARE(box->outline(PreviewBox::Outline::EditedLine), std::optional(script::CellRectangle{10, 20, 60, 70}));
    QCOMPARE(harness.control<QLabel>("lineAreaLabel")->text(), QStringLiteral("Line 2 covers 10,20,60,70"));

    dragMap(harness, QPoint(300, 10), QPoint(-150, 0));
    const QImage shown = box->grab().toImage();
    const QPoint origin = border(box);
    const QColor outline(255, 230, 0);
    // Left edge of cell 10 (pixel 30) lands at 30 - 150 + 384 = 264; the
    // right edge of cell 60 (pixel 182) at 32.
    QCOMPARE(shown.pixelColor(origin + QPoint(264 + 1, 3 * 40)), outline);
    QCOMPARE(shown.pixelColor(origin + QPoint(32 - 1, 3 * 40)), outline);
    QCOMPARE(shown.pixelColor(origin + QPoint(3 * 40 - 150 + 384, 3 * 20 + 1)), outline);

    harness.editor()->goToLine(3);
    QCOMPARE(box->outline(PreviewBox::Outline::EditedLine), std::nullopt);
    QCOMPARE(harness.control<QLabel>("lineAreaLabel")->text(), QString());
}

void MapPointingTest::zoomGrowsThePreviewBesideTheClassicControls_data() {
    QTest::addColumn<int>("zoom");
    for (int zoom = 3; zoom <= 8; ++zoom) QTest::addRow("%d pixels per cell", zoom) << zoom;
}

// At 3 pixels per cell every control is where it has always been; zoomed in,
// the controls move right and the bottom strip down by as much as the map
// grows, and the picture is drawn at the new size.
void MapPointingTest::zoomGrowsThePreviewBesideTheClassicControls() {
    QFETCH(int, zoom);
    WindowHarness harness;
    harness.generate();
    dragMap(harness, QPoint(200, 200), QPoint(-30, -60));  // offsets 30, 60 at 3 pixels per cell
    for (int step = 3; step < zoom; ++step) QTest::keyClick(&harness.window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(harness.control<QSpinBox>("zoomBox")->value(), zoom);

    const int grown = 128 * zoom - 384;
    QCOMPARE(harness.preview()->geometry(), QRect(0, 0, 388 + grown, 388 + grown));
    QCOMPARE(harness.button("openLevelButton")->geometry(), QRect(392 + grown, 8, 81, 25));
    QCOMPARE(harness.button("generateButton")->geometry(), QRect(392 + grown, 336, 177, 25));
    QCOMPARE(harness.control<QLabel>("dragHint")->geometry(), QRect(392 + grown, 368, 177, 17));
    QCOMPARE(harness.control<QLabel>("resultLine")->geometry(), QRect(8, 392 + grown, 561 + grown, 17));

    // The view stays on the same cells, and the picture is the level at that zoom.
    QCOMPARE(int(harness.window.scrollX), 30 * zoom / 3);
    QCOMPARE(int(harness.window.scrollY), 60 * zoom / 3);
    dragMap(harness, QPoint(100, 100), QPoint(0, 0));
    const preview::Picture drawn = preview::pictureOf(harness.state.level, zoom);
    QCOMPARE(drawn.width, 128 * zoom);
    QCOMPARE(drawn.height, 128 * zoom);
    QCOMPARE(harness.preview()->surface(), rolled(drawn, 10 * zoom, 20 * zoom));
}

void MapPointingTest::zoomIsRemembered() {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("settings.ini"));
    {
        WindowHarness first(file);
        QCOMPARE(first.control<QSpinBox>("zoomBox")->value(), 3);
        first.control<QSpinBox>("zoomBox")->setValue(6);
    }
    WindowHarness second(file);
    QCOMPARE(second.control<QSpinBox>("zoomBox")->value(), 6);
    QCOMPARE(second.preview()->surface().width, 768);
}

QTEST_MAIN(MapPointingTest)
#include "MapPointingTest.moc"
