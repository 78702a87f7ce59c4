// Pointing at the map: the status line names the cell under the pointer in
// script coordinates through wrap-around drags and at every zoom; Shift-drag
// selects cells as x1,y1,x2,y2 and refuses a selection across the seam; the
// edited line's rectangle is outlined where the rolled picture shows it.

#include <QClipboard>
#include <QRegularExpression>
#include <QToolButton>

#include "DrawMap.h"
#include "LevelBytes.h"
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

QPoint origin(MapView* map) { return map->mapArea().topLeft(); }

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

// Drags the map from `from` by `by` map pixels with real pointer events.
void dragMap(WindowHarness& harness, QPoint from, QPoint by, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MapView* map = harness.map();
    QTest::mousePress(map->viewport(), Qt::LeftButton, modifiers, from + origin(map));
    QTest::mouseMove(map->viewport(), from + by + origin(map));
    QTest::mouseRelease(map->viewport(), Qt::LeftButton, modifiers, from + by + origin(map));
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
    void aSelectionAcrossTheSeamIsRefused();
    void editedLineIsOutlinedWhereTheMapShowsIt();
};

void MapPointingTest::readoutAfterAWrapAroundDrag_data() {
    QTest::addColumn<int>("zoom");
    for (const int zoom : {3, 5, 8}) QTest::addRow("%d pixels per cell", zoom) << zoom;
}

// Dragged 300 pixels left and 250 up, the picture wraps round both edges;
// each point of the map then shows, and the readout names, the cell
// (u + 300) / n, (v + 250) / n modulo the map.
void MapPointingTest::readoutAfterAWrapAroundDrag() {
    QFETCH(int, zoom);
    WindowHarness harness;
    harness.control<QSpinBox>("zoomBox")->setValue(zoom);
    openNumberedLevel(harness);
    MapView* map = harness.map();
    const int size = 128 * zoom;
    const QSize area = map->mapArea().size();
    map->setScrollOffset({0, 0});
    dragMap(harness, QPoint(area.width() - 20, area.height() - 20), QPoint(-300, -250));
    QCOMPARE(map->scrollOffset(), QPoint(300, 250));

    auto* readout = harness.control<QLabel>("cellReadout");
    const QImage shown = harness.shownMap();
    // Not (0, 0): QTest takes a null point for the widget's middle.
    for (const QPoint at : {QPoint(1, 1), QPoint(10, 300), QPoint(std::min(size - 301, area.width() - 1), 7),
                            QPoint(area.width() - 1, area.height() - 1)}) {
        QTest::mouseMove(map->viewport(), at + origin(map));
        const QPoint expected(((at.x() + 300) % size) / zoom, ((at.y() + 250) % size) / zoom);
        QCOMPARE(cellByName(readout->text()), expected);
        QCOMPARE(cellByHeight(readout->text()), expected);
        // What the map shows there is that cell.
        QCOMPARE(shown.pixel(at), preview::terrainColour(static_cast<unsigned>(128 * expected.y() + expected.x() + 1)));
    }
}

// The map follows the pointer, so the cell under it stays the same, also
// when the picture wraps under it.
void MapPointingTest::readoutStaysOnTheCellWhileDragging() {
    WindowHarness harness;
    openNumberedLevel(harness);
    MapView* map = harness.map();
    auto* readout = harness.control<QLabel>("cellReadout");
    QTest::mouseMove(map->viewport(), QPoint(370, 20) + origin(map));
    const QPoint grabbed = cellByName(readout->text());
    QTest::mousePress(map->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(370, 20) + origin(map));
    for (const QPoint at : {QPoint(300, 60), QPoint(120, 200), QPoint(5, 380)}) {
        QTest::mouseMove(map->viewport(), at + origin(map));
        QCOMPARE(cellByName(readout->text()), grabbed);
        QCOMPARE(cellByHeight(readout->text()), grabbed);
    }
    QTest::mouseRelease(map->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 380) + origin(map));
    QCOMPARE(cellByName(readout->text()), grabbed);
}

void MapPointingTest::readoutNamesTheObjects() {
    WindowHarness harness;
    openNumberedLevel(harness);
    MapView* map = harness.map();
    auto* readout = harness.control<QLabel>("cellReadout");
    QTest::mouseMove(map->viewport(), QPoint(40 * 3 + 1, 50 * 3 + 1) + origin(map));
    QCOMPARE(readout->text(), QStringLiteral("Cell 40, 50   height 6441   wildie"));
    QTest::mouseMove(map->viewport(), QPoint(41 * 3 + 1, 50 * 3 + 1) + origin(map));
    QCOMPARE(readout->text(), QStringLiteral("Cell 41, 50   height 6442   reincarnation site of player 2"));
}

// After a wrap-around drag the corners are the cells under the pointer; a
// selection does not scroll the map. The button and Ctrl+C copy it.
void MapPointingTest::shiftDragSelectsCells() {
    WindowHarness harness;
    openNumberedLevel(harness);
    harness.editor()->goToLine(1);                          // a comment: nothing to write the cells into
    dragMap(harness, QPoint(300, 300), QPoint(-100, -60));  // offsets 100, 60
    MapView* map = harness.map();
    dragMap(harness, QPoint(10, 30), QPoint(80, 60), Qt::ShiftModifier);
    QCOMPARE(map->scrollOffset(), QPoint(100, 60));
    // (10 + 100) / 3 = 36, (90 + 100) / 3 = 63; (30 + 60) / 3 = 30, (90 + 60) / 3 = 50.
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QStringLiteral("36,30,63,50"));
    QCOMPARE(map->selection(), std::optional(script::CellRectangle{36, 30, 63, 50}));
    QVERIFY2(harness.statusMessage().contains(QStringLiteral("line 1 has no rectangle")),
             qPrintable(harness.statusMessage()));

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(harness.control<QToolButton>("copySelectionButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("36,30,63,50"));

    // Dragged past the map's edge, the corner stops at the cell on the edge.
    dragMap(harness, QPoint(10, 10), QPoint(-60, -60), Qt::ShiftModifier);
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QStringLiteral("33,20,36,23"));
    QGuiApplication::clipboard()->clear();
    map->setFocus();
    QTest::keyClick(map, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("33,20,36,23"));

    // A new level leaves the old box behind.
    harness.generate();
    QCOMPARE(map->selection(), std::nullopt);
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QString());
}

// Offsets 100, 60: map pixel 330 shows picture pixel 430, past the seam at
// 384, and 240 shows 340 before it. Read as cells, that box would be the rest
// of the map.
void MapPointingTest::aSelectionAcrossTheSeamIsRefused() {
    WindowHarness harness;
    openNumberedLevel(harness);
    harness.editor()->setPlainText(QStringLiteral("TREES=5,1,2,3,4"));
    dragMap(harness, QPoint(300, 300), QPoint(-100, -60));
    dragMap(harness, QPoint(330, 30), QPoint(-90, 60), Qt::ShiftModifier);
    QVERIFY2(harness.statusMessage().contains(QStringLiteral("cannot run across the map's edge")),
             qPrintable(harness.statusMessage()));
    QCOMPARE(harness.map()->selection(), std::nullopt);
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QString());
    QVERIFY(!harness.action("copySelectionAction")->isEnabled());
    QCOMPARE(harness.script(), std::string("TREES=5,1,2,3,4"));
}

// The outline is drawn over the picture where the rolled picture shows those
// cells: after a drag of 150 pixels left, cell 50's left edge is at 0 and cell
// 10's at 384 - 120.
void MapPointingTest::editedLineIsOutlinedWhereTheMapShowsIt() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("// two\nISLAND=1,0,5,9,10,20,60,70\nSMOOTH=1"));
    harness.editor()->goToLine(2);
    MapView* map = harness.map();
    QCOMPARE(map->lineRectangle(), std::optional(script::CellRectangle{10, 20, 60, 70}));
    QCOMPARE(harness.control<QLabel>("lineAreaLabel")->text(), QStringLiteral("Line 2 covers 10,20,60,70"));

    map->setScrollOffset({0, 0});
    dragMap(harness, QPoint(300, 10), QPoint(-150, 0));
    const QImage shown = harness.shownMap();
    const QColor outline(255, 230, 0);
    // Left edge of cell 10 (pixel 30) lands at 30 - 150 + 384 = 264; the
    // right edge of cell 60 (pixel 182) at 32.
    QCOMPARE(shown.pixelColor(264 + 1, 3 * 40), outline);
    QCOMPARE(shown.pixelColor(32 - 1, 3 * 40), outline);
    QCOMPARE(shown.pixelColor(3 * 40 - 150 + 384, 3 * 20 + 1), outline);

    harness.editor()->goToLine(3);
    QCOMPARE(map->lineRectangle(), std::nullopt);
    QCOMPARE(harness.control<QLabel>("lineAreaLabel")->text(), QString());
}

QTEST_MAIN(MapPointingTest)
#include "MapPointingTest.moc"
