// Dragging the preview: offsets from the pointer's steps, the caption, and
// the rolled picture the refresh timer copies into the visible box.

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

}  // namespace

class PreviewDragTest : public QObject {
    Q_OBJECT

private slots:
    void offsetsFollowThePointer_data();
    void offsetsFollowThePointer();
    void caption_data();
    void caption();
    void dragRollsThePicture();

private:
    // Pointer events at fractional positions in picture pixels, as a tablet
    // or a scaled screen delivers them.
    static void send(PreviewBox* box, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const QPointF local = at + QPointF(box->contentsRect().topLeft());
        QMouseEvent event(type, local, box->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
};

void PreviewDragTest::offsetsFollowThePointer_data() {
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

void PreviewDragTest::offsetsFollowThePointer() {
    QFETCH(QPointF, press);
    QFETCH(Moves, moves);
    QFETCH(int, xScroll);
    QFETCH(int, yScroll);
    WindowHarness harness;
    PreviewBox* box = harness.preview();
    send(box, QEvent::MouseButtonPress, press, Qt::LeftButton);
    for (const QPointF& at : moves) send(box, QEvent::MouseMove, at, Qt::LeftButton);
    send(box, QEvent::MouseButtonRelease, moves.last(), Qt::NoButton);
    QCOMPARE(harness.window.scrollX, xScroll);
    QCOMPARE(harness.window.scrollY, yScroll);
    QVERIFY(!harness.window.dragging);
}

void PreviewDragTest::caption_data() {
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("top left") << false << QPoint(0, 0) << "Random Map Generator - 0 , 0";
    QTest::newRow("last column") << false << QPoint(383, 5) << "Random Map Generator - 127 , 1";
    QTest::newRow("captured left of the box") << true << QPoint(-5, 40) << "Random Map Generator - -1 , 13";
}

// Real pointer events through the window system: while the button is held
// the box keeps the pointer, so moves outside it still arrive.
void PreviewDragTest::caption() {
    QFETCH(bool, dragging);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    WindowHarness harness;
    PreviewBox* box = harness.preview();
    const QPoint border = box->contentsRect().topLeft();
    if (dragging) QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20) + border);
    QTest::mouseMove(box, at + border);
    QCOMPARE(harness.window.windowTitle(), expected);
    if (dragging) QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, at + border);
}

void PreviewDragTest::dragRollsThePicture() {
    WindowHarness harness;
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), patternedLevel()));
    const preview::Picture drawn = preview::pictureOf(harness.state.level);
    PreviewBox* box = harness.preview();
    QCOMPARE(box->surface(), drawn);

    const QPoint border = box->contentsRect().topLeft();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200) + border);
    QTest::mouseMove(box, QPoint(210, 220) + border);
    QCOMPARE(harness.window.scrollX, 374);
    QCOMPARE(harness.window.scrollY, 364);
    const preview::Picture expected = rolled(drawn, 374, 364);
    QTRY_COMPARE(box->surface(), expected);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(210, 220) + border);
    QVERIFY(!harness.control<QTimer>("dragRefreshTimer")->isActive());

    // A new level is shown unscrolled; the offsets stay for the next drag.
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0002.DAT"), QByteArray(100, '\x01')));
    const preview::Picture second = preview::pictureOf(harness.state.level);
    QCOMPARE(box->surface(), second);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50) + border);
    QTRY_COMPARE(box->surface(), rolled(second, 374, 364));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50) + border);
}

QTEST_MAIN(PreviewDragTest)
#include "PreviewDragTest.moc"
