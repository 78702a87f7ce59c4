// Dragging the map: offsets from the pointer's steps, with wrap-around at
// every edge, and the rolled picture the view shows.

#include <QMouseEvent>

#include "DrawMap.h"
#include "LevelBytes.h"
#include "RolledPicture.h"
#include "WindowHarness.h"

namespace {

using Moves = QList<QPointF>;

// A level whose every cell has a different shade, with a few markers, so a
// wrong roll cannot go unseen.
QByteArray patternedLevel() {
    std::string map(level::ImageBytes, '\0');
    for (int row = 0; row < 128; ++row)
        for (int column = 0; column < 128; ++column)
            setHeight(map, column, row, static_cast<unsigned>(8 * (row + column)) % 256);
    for (int k = 1; k <= 4; ++k) setSlot(map, k, 7, 1, k - 1, 60 * k, 40 * k);
    return QByteArray::fromStdString(map);
}

// What the map area shows of `picture` rolled by (sx, sy).
QImage shownOf(const preview::Picture& picture, int sx, int sy, QSize area) {
    const preview::Picture rolledPicture = rolled(picture, sx, sy);
    return imageOf(rolledPicture).copy(QRect(QPoint(0, 0), area));
}

}  // namespace

class MapDragTest : public QObject {
    Q_OBJECT

private slots:
    void offsetsFollowThePointer_data();
    void offsetsFollowThePointer();
    void titleNamesFilesNotCells();
    void dragRollsThePicture();

private:
    // Pointer events at fractional positions in map pixels, as a tablet or a
    // scaled screen delivers them.
    static void send(MapView* map, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const QPointF local = at + QPointF(map->mapArea().topLeft());
        QMouseEvent event(type, local, map->viewport()->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(map->viewport(), &event);
    }
};

void MapDragTest::offsetsFollowThePointer_data() {
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<int>("xScroll");
    QTest::addColumn<int>("yScroll");
    QTest::newRow("right 10") << QPointF(100, 100) << Moves{{110, 100}} << 374 << 0;
    QTest::newRow("left 10") << QPointF(100, 100) << Moves{{90, 100}} << 10 << 0;
    QTest::newRow("down 20 in two steps") << QPointF(100, 100) << Moves{{100, 110}, {100, 120}} << 0 << 364;
    QTest::newRow("left past the edge wraps") << QPointF(300, 10) << Moves{{-200, 10}} << 116 << 0;
    // One move further right than 384 + offset stops at 0 instead of wrapping.
    QTest::newRow("far right stops at 0") << QPointF(0, 10) << Moves{{-10, 10}, {385, 10}} << 0 << 0;
    QTest::newRow("2.5 rounds to 2") << QPointF(10, 10) << Moves{{12.5, 10}} << 382 << 0;
    QTest::newRow("3.5 rounds to 4") << QPointF(10, 10) << Moves{{13.5, 10}} << 380 << 0;
    // A step that rounds to 0 keeps the stored pointer, so sub-pixel moves add up.
    QTest::newRow("small moves add up") << QPointF(10, 10) << Moves{{10.4, 10.4}, {10.8, 10.8}} << 383 << 383;
}

void MapDragTest::offsetsFollowThePointer() {
    QFETCH(QPointF, press);
    QFETCH(Moves, moves);
    QFETCH(int, xScroll);
    QFETCH(int, yScroll);
    WindowHarness harness;
    MapView* map = harness.map();
    send(map, QEvent::MouseButtonPress, press, Qt::LeftButton);
    for (const QPointF& at : moves) send(map, QEvent::MouseMove, at, Qt::LeftButton);
    send(map, QEvent::MouseButtonRelease, moves.last(), Qt::NoButton);
    QCOMPARE(map->scrollOffset(), QPoint(xScroll, yScroll));
}

// One readout, in the status line: the title names the files, and a drag
// that ends off the map leaves no cell named.
void MapDragTest::titleNamesFilesNotCells() {
    WindowHarness harness;
    MapView* map = harness.map();
    const QPoint origin = map->mapArea().topLeft();
    auto* readout = harness.control<QLabel>("cellReadout");
    QTest::mouseMove(map->viewport(), origin + QPoint(383, 5));
    QVERIFY2(readout->text().startsWith(QStringLiteral("Cell 127, 1 ")), qPrintable(readout->text()));
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Random Map Generator"));
    QTest::mousePress(map->viewport(), Qt::LeftButton, Qt::NoModifier, origin + QPoint(20, 20));
    QTest::mouseMove(map->viewport(), origin + QPoint(-5, 40));
    QCOMPARE(readout->text(), QString());
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Random Map Generator"));
    QTest::mouseRelease(map->viewport(), Qt::LeftButton, Qt::NoModifier, origin + QPoint(-5, 40));
}

void MapDragTest::dragRollsThePicture() {
    WindowHarness harness;
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), patternedLevel()));
    const preview::Picture drawn = preview::pictureOf(harness.level().level());
    MapView* map = harness.map();
    const QSize area = map->mapArea().size();
    QCOMPARE(area, QSize(384, 384));
    QCOMPARE(harness.shownMap(), shownOf(drawn, 0, 0, area));

    const QPoint origin = map->mapArea().topLeft();
    QTest::mousePress(map->viewport(), Qt::LeftButton, Qt::NoModifier, origin + QPoint(200, 200));
    QTest::mouseMove(map->viewport(), origin + QPoint(210, 220));
    QCOMPARE(map->scrollOffset(), QPoint(374, 364));
    QCOMPARE(harness.shownMap(), shownOf(drawn, 374, 364, area));
    QTest::mouseRelease(map->viewport(), Qt::LeftButton, Qt::NoModifier, origin + QPoint(210, 220));

    // A new level shows at the offsets the view has.
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0002.DAT"), QByteArray(100, '\x01')));
    const preview::Picture second = preview::pictureOf(harness.level().level());
    QCOMPARE(harness.shownMap(), shownOf(second, 374, 364, area));
}

QTEST_MAIN(MapDragTest)
#include "MapDragTest.moc"
