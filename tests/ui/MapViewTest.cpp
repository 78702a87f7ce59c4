// The map as a view: zoom by keys, Ctrl+wheel at the pointer and fit, never
// growing the window; the wheel scrolls with the readout following; layers
// hide kinds of objects; a click names an object's record and the line that
// placed it; the rectangle tool writes its cells into the line being edited.

#include <QScrollBar>
#include <QWheelEvent>

#include "DrawMap.h"
#include "LevelBytes.h"
#include "ObjectLayers.h"
#include "WindowHarness.h"
#include "level/ObjectRecords.h"

namespace {

// Pointer positions in these tests are counted in map pixels from the map's top-left corner, so
// this offset is added to turn them into viewport coordinates.
QPoint origin(MapView* map) { return map->mapArea().topLeft(); }

// Sends a wheel event straight to the viewport so the modifiers reach the map unchanged. Each
// notch is an angle delta of 120, the size of one standard wheel step; positive notches turn away
// from the user. The pixel delta stays empty, so only the angle delta carries the turn.
void wheel(MapView* map, QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    QWheelEvent event(local, map->viewport()->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(map->viewport(), &event);
}

QString readout(WindowHarness& harness) { return harness.control<QLabel>("cellReadout")->text(); }

// The trailing space keeps a prefix match exact: "Cell 10, 1 " does not match a readout that
// starts "Cell 10, 13".
QString cellName(QPoint cell) { return QStringLiteral("Cell %1, %2 ").arg(cell.x()).arg(cell.y()); }

// Two islands with trees and a site: objects of several kinds, placed by known lines.
const QString PlacingScript = QStringLiteral(
    "PLAYERS=1\nISLAND=1,2,0,200,10,10,100,100\nTREES=10,10,10,100,100\nRSITE=0,3,2,20,20,90,90\n"
    "WILDIES=3,10,10,100,100");

}  // namespace

// Each slot builds its own WindowHarness, so no state carries from one test to the next. The one
// exception is zoomAndLayersAreRemembered, which shares a settings file between two harnesses on
// purpose.
class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    void zoomNeverGrowsTheWindow();
    void ctrlWheelZoomsAtThePointer();
    void wheelScrollsAndTheReadoutFollows();
    void fitShowsTheWholeMap();
    void layersHideKindsOfObjects();
    void aClickNamesTheRecordAndItsLine();
    void rectangleToolWritesIntoTheLine_data();
    void rectangleToolWritesIntoTheLine();
    void zoomAndLayersAreRemembered();
};

void MapViewTest::zoomNeverGrowsTheWindow() {
    WindowHarness harness;
    harness.generate();
    const QSize before = harness.window.size();
    // The view starts at zoom 3, so MaxZoom − 3 presses of Ctrl+Plus reach MaxZoom exactly.
    for (int step = 3; step < MapView::MaxZoom; ++step)
        QTest::keyClick(&harness.window, Qt::Key_Plus, Qt::ControlModifier);
    MapView* map = harness.map();
    QCOMPARE(map->zoom(), MapView::MaxZoom);
    QCOMPARE(harness.control<QSpinBox>("zoomBox")->value(), MapView::MaxZoom);
    QCOMPARE(harness.window.size(), before);
    QVERIFY(map->mapArea().width() <= map->viewport()->width());
    // QTRY is used because the scroll bar only shows once layout events have been processed.
    QTRY_VERIFY(map->horizontalScrollBar()->isVisible());
    // The picture is the level at that zoom.
    const preview::Picture drawn = preview::pictureOf(harness.level().level(), MapView::MaxZoom);
    const QPoint offset = map->scrollOffset();
    const QImage shown = harness.shownMap();
    // Offsets wrap around the picture, so the top-left pixel shown is the drawn pixel at each
    // offset taken modulo the picture's size.
    QCOMPARE(shown.pixel(0, 0), drawn.at(offset.x() % drawn.width, offset.y() % drawn.height));
    // This makes MaxZoom presses of Ctrl+Minus, more than are needed, so the zoom must stop at
    // MinZoom rather than go below it.
    for (int step = 0; step < MapView::MaxZoom; ++step)
        QTest::keyClick(&harness.window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(map->zoom(), MapView::MinZoom);
    QCOMPARE(harness.window.size(), before);
}

// The cell under the pointer stays under it.
void MapViewTest::ctrlWheelZoomsAtThePointer() {
    WindowHarness harness;
    harness.generate();
    MapView* map = harness.map();
    // At zoom 3, pixel (100, 130) lies in cell (100/3, 130/3) = (33, 43).
    const QPoint at = origin(map) + QPoint(100, 130);
    QTest::mouseMove(map->viewport(), at);
    const QString before = readout(harness);
    QVERIFY(before.startsWith(cellName({33, 43})));
    wheel(map, at, 1, Qt::ControlModifier);
    // One notch raises the zoom by one step. For the readout to keep naming cell 33, 43, the
    // scroll offset must shift to keep that cell under the fixed pointer.
    QCOMPARE(map->zoom(), 4);
    QVERIFY2(readout(harness).startsWith(cellName({33, 43})), qPrintable(readout(harness)));
    wheel(map, at, 2, Qt::ControlModifier);
    QCOMPARE(map->zoom(), 6);
    QVERIFY2(readout(harness).startsWith(cellName({33, 43})), qPrintable(readout(harness)));
}

// The readout names the cell now under the pointer, which did not move.
void MapViewTest::wheelScrollsAndTheReadoutFollows() {
    WindowHarness harness;
    harness.generate();
    MapView* map = harness.map();
    const QPoint at = origin(map) + QPoint(30, 30);
    QTest::mouseMove(map->viewport(), at);
    QVERIFY(readout(harness).startsWith(cellName({10, 10})));
    wheel(map, at, -1, Qt::NoModifier);  // down a notch: three cells
    // At zoom 3, one notch down scrolls 9 pixels. The pointer at y 30 then reads (30 + 9) / 3 =
    // 13.
    QCOMPARE(map->scrollOffset(), QPoint(0, 9));
    QVERIFY2(readout(harness).startsWith(cellName({10, 13})), qPrintable(readout(harness)));
    wheel(map, at, 2, Qt::ShiftModifier);  // Shift: across
    // With Shift, the two notches scroll 18 pixels across and to the left. Starting from 0, that
    // wraps to 384 − 18 = 366, and the readout column becomes (30 + 366) % 384 / 3 = 4.
    QCOMPARE(map->scrollOffset(), QPoint(384 - 18, 9));
    QVERIFY2(readout(harness).startsWith(cellName({(30 + 366) % 384 / 3, 13})), qPrintable(readout(harness)));
    map->setFocus();
    QTest::keyClick(map, Qt::Key_Right);
    // The Right key scrolls one cell, which is 3 pixels at zoom 3: 366 + 3 = 369.
    QCOMPARE(map->scrollOffset(), QPoint(384 - 15, 9));
}

void MapViewTest::fitShowsTheWholeMap() {
    WindowHarness harness;
    harness.generate();
    MapView* map = harness.map();
    QTest::keyClick(&harness.window, Qt::Key_0, Qt::ControlModifier);
    const int room = std::min(map->viewport()->width(), map->viewport()->height());
    // Ctrl+0 picks the largest whole zoom at which 128 cells fit the smaller side of the viewport.
    // A 500-pixel side, for example, gives 500 / 128 = 3.
    QCOMPARE(map->zoom(), room / 128);
    QCOMPARE(map->mapArea().size(), QSize(128 * map->zoom(), 128 * map->zoom()));
    QTRY_VERIFY(!map->horizontalScrollBar()->isVisible());
    QTest::keyClick(&harness.window, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(map->zoom(), 3);
}

void MapViewTest::layersHideKindsOfObjects() {
    std::string level(level::ImageBytes, '\0');
    // Records store twice the cell and count y from the bottom, so 2·20 and 2·(127 − 20) place the
    // tree at cell 20, 20.
    setSlot(level, 1, 2, 5, 255, 2 * 20, 2 * (127 - 20));  // a tree at 20, 20
    setSlot(level, 2, 1, 1, 255, 2 * 40, 2 * (127 - 20));  // a wildie at 40, 20
    WindowHarness harness;
    harness.click("openLevelButton",
                  harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray::fromStdString(level)));
    const QColor sea(135, 156, 227);
    // Pixel 61, 61 falls inside cell 20, 20 at zoom 3 (pixels 60 to 62). An empty level elsewhere
    // draws as sea.
    QVERIFY(harness.shownMap().pixelColor(61, 61) != sea);
    harness.action("treesLayer")->trigger();
    QCOMPARE(harness.shownMap().pixelColor(61, 61), sea);
    QVERIFY(harness.shownMap().pixelColor(121, 61) != sea);  // the wildie stays
    QCOMPARE(harness.level().level(), level);                // only the picture changes
    QVERIFY(!harness.settings.objectLayers().trees);
    // Ctrl+Alt+2 hides the layer the wildie at cell 40, 20 belongs to, whose pixels include 121,
    // 61.
    QTest::keyClick(&harness.window, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(harness.shownMap().pixelColor(121, 61), sea);
}

void MapViewTest::aClickNamesTheRecordAndItsLine() {
    WindowHarness harness;
    harness.editor()->setPlainText(PlacingScript);
    harness.generate();
    const std::string& level = harness.level().level();
    // A tree drawn on top of its cell: no later record on the same cell.
    int tree = 0;
    // The loop stops at the first tree slot that objectShownAt reports as the one drawn on its
    // cell. With no layers hidden, a click there must name that record and not one drawn over it.
    for (int slot = 1; slot <= level::RecordSlots && tree == 0; ++slot) {
        const level::StoredObject object = level::objectInSlot(level, slot);
        if (object.kind() == level::ObjectKind::Tree &&
            preview::objectShownAt(level, object.x(), object.y(), {}) == slot)
            tree = slot;
    }
    QVERIFY(tree > 0);
    const level::StoredObject object = level::objectInSlot(level, tree);
    MapView* map = harness.map();
    // The +1 keeps the click inside the cell at zoom 3, clear of its edge pixel.
    QTest::mouseClick(map->viewport(), Qt::LeftButton, Qt::NoModifier,
                      origin(map) + QPoint(3 * object.x() + 1, 3 * object.y() + 1));
    auto* record = harness.control<QLabel>("objectRecord");
    QVERIFY2(record->text().contains(
                 QStringLiteral("Record %1: tree</b> at %2, %3").arg(tree).arg(object.x()).arg(object.y())),
             qPrintable(record->text()));
    QVERIFY2(record->text().contains(
                 QStringLiteral("Placed by <a href=\"3\">line 3</a>: <code>TREES=10,10,10,100,100</code>")),
             qPrintable(record->text()));
    QVERIFY2(harness.statusMessage().contains(QStringLiteral("placed by line 3")), qPrintable(harness.statusMessage()));
    // Emitting the signal directly stands in for clicking the link in the label.
    emit record->linkActivated(QStringLiteral("3"));
    QCOMPARE(harness.editor()->cursorLine(), 3);

    // A click where no object shows leaves nothing named.
    QTest::mouseClick(map->viewport(), Qt::LeftButton, Qt::NoModifier, origin(map) + QPoint(2, 2));
    QVERIFY(record->text().startsWith(QStringLiteral("Click an object")));
}

// Both ways of marking a rectangle must give the same edit, so one row uses each.
void MapViewTest::rectangleToolWritesIntoTheLine_data() {
    QTest::addColumn<bool>("tool");
    QTest::newRow("rectangle tool") << true;
    QTest::newRow("Shift-drag") << false;
}

// The cells go into the line's own rectangle values; Ctrl+Z takes them back.
void MapViewTest::rectangleToolWritesIntoTheLine() {
    QFETCH(bool, tool);
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nISLAND=1, 0, 20,100, 0,0,127,127\nSMOOTH=1"));
    harness.editor()->goToLine(2, 3);
    if (tool) QTest::keyClick(&harness.window, Qt::Key_R, Qt::ControlModifier);
    MapView* map = harness.map();
    const Qt::KeyboardModifiers modifiers = tool ? Qt::NoModifier : Qt::ShiftModifier;
    // At zoom 3, press (30, 45) is cell 10, 15 and release (150, 120) is cell 50, 40.
    QTest::mousePress(map->viewport(), Qt::LeftButton, modifiers, origin(map) + QPoint(30, 45));
    QTest::mouseMove(map->viewport(), origin(map) + QPoint(150, 120));
    QTest::mouseRelease(map->viewport(), Qt::LeftButton, modifiers, origin(map) + QPoint(150, 120));
    // A rectangle drag selects cells and must not scroll the map.
    QCOMPARE(map->scrollOffset(), QPoint(0, 0));
    // Only the last four values change; the spacing written before them is kept. The script comes
    // back with CRLF line ends.
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\nISLAND=1, 0, 20,100, 10,15,50,40\r\nSMOOTH=1"));
    QCOMPARE(harness.control<QLineEdit>("selectionBox")->text(), QStringLiteral("10,15,50,40"));
    QVERIFY(harness.statusMessage().startsWith(QStringLiteral("Line 2 now covers 10,15,50,40")));
    QCOMPARE(map->lineRectangle(), std::optional(script::CellRectangle{10, 15, 50, 40}));

    map->setFocus();
    // One Ctrl+Z restores the whole rectangle, so the four values are undone as a single edit.
    QTest::keyClick(map, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\nISLAND=1, 0, 20,100, 0,0,127,127\r\nSMOOTH=1"));
}

void MapViewTest::zoomAndLayersAreRemembered() {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("settings.ini"));
    {
        WindowHarness first(file);
        QCOMPARE(first.map()->zoom(), 3);
        first.control<QSpinBox>("zoomBox")->setValue(6);
        first.action("headsLayer")->trigger();
    }
    WindowHarness second(file);
    QCOMPARE(second.map()->zoom(), 6);
    QCOMPARE(second.control<QSpinBox>("zoomBox")->value(), 6);
    QVERIFY(!second.action("headsLayer")->isChecked());
    QVERIFY(!second.map()->layers().heads);
    // Only the heads layer was switched off; the trees layer keeps its default of shown.
    QVERIFY(second.map()->layers().trees);
}

QTEST_MAIN(MapViewTest)
#include "MapViewTest.moc"
