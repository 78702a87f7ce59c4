// Stopping a generation: Stop and Esc end each of the costliest lines a
// script can write, the level on screen stays as it was, and closing or
// destroying the window during a run ends it cleanly.

#include <QElapsedTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "CostlyLines.h"
#include "DrawMap.h"
#include "WindowHarness.h"

namespace {

// Starts `script`, whose costly line follows an ISLAND line, and returns once
// the run is well into the costly line. The log shows a phase only at its
// first progress step, and these lines make none for many seconds.
bool startInTheCostlyLine(WindowHarness& harness, const QByteArray& script) {
    harness.loadScript(script);
    QTest::mouseClick(harness.button("generateButton"), Qt::LeftButton);
    auto* log = harness.control<QPlainTextEdit>("runReport");
    if (!QTest::qWaitFor([&] { return log->toPlainText().contains(QStringLiteral("Creating Land/Lakes")); }))
        return false;
    QTest::qWait(300);
    return !harness.button("generateButton")->isEnabled();  // still running
}

}  // namespace

class GenerationStopTest : public QObject {
    Q_OBJECT

private slots:
    void stopEndsTheCostliestLines_data();
    void stopEndsTheCostliestLines();
    void runningLineIsMarkedWithItsTime();
    void closingDuringARunStopsIt();
    void destroyingDuringARunEndsCleanly();
};

void GenerationStopTest::stopEndsTheCostliestLines_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("byEsc");
    const struct {
        const char* name;
        QByteArray script;
    } costly[] = {
        {"custom objects on one cell", CustomObjectsOnOneCell},
        {"thousands of islands", ThousandsOfIslands},
        {"dense wildies on one cell", DenseWildiesOnOneCell},
    };
    for (const auto& line : costly) {
        QTest::addRow("%s, Stop", line.name) << line.script << false;
        QTest::addRow("%s, Esc", line.name) << line.script << true;
    }
}

// Each of these lines runs for many seconds: a run that ends as stopped was
// stopped. The delay is printed for the record.
void GenerationStopTest::stopEndsTheCostliestLines() {
    QFETCH(QByteArray, script);
    QFETCH(bool, byEsc);
    WindowHarness harness;
    harness.loadScript("STATS=ON\r\nISLAND=3,1,20,100,10,10,60,60\r\n");
    harness.generate();
    const std::string levelBefore = harness.level().level();
    const std::string headerBefore = harness.level().header();
    const QImage shown = harness.shownMap();
    const QString report = harness.control<QPlainTextEdit>("runReport")->toPlainText();

    QVERIFY(startInTheCostlyLine(harness, script));
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    QElapsedTimer clock;
    clock.start();
    if (byEsc) {
        QTest::keyClick(&harness.window, Qt::Key_Escape);
    } else {
        auto* bar = harness.control<QToolBar>("toolBar");
        QTest::mouseClick(bar->widgetForAction(harness.action("stopAction")), Qt::LeftButton);
    }
    QVERIFY(finished.wait(10000));
    qInfo("stopped after %lld ms", static_cast<long long>(clock.elapsed()));

    auto* result = harness.control<QLabel>("resultLine");
    QCOMPARE(result->text(), QStringLiteral("Generation stopped"));
    QVERIFY(!result->isHidden());
    QCOMPARE(harness.level().level(), levelBefore);
    QCOMPARE(harness.level().header(), headerBefore);
    QCOMPARE(harness.shownMap(), shown);
    QCOMPARE(harness.control<QPlainTextEdit>("runReport")->toPlainText(), report);
    QVERIFY(harness.button("generateButton")->isEnabled());
    QVERIFY(!harness.action("stopAction")->isEnabled());
    QVERIFY(harness.control<QProgressBar>("progressBar")->isHidden());
}

// A long line is not a hung window: the editor marks the line the run is on,
// even one that makes no progress steps, and the status line names it with a
// time that goes on counting.
void GenerationStopTest::runningLineIsMarkedWithItsTime() {
    WindowHarness harness;
    QVERIFY(startInTheCostlyLine(harness, QByteArray("// custom objects\r\n") + CustomObjectsOnOneCell));
    QTRY_COMPARE(harness.editor()->runningLine(), 3);
    auto* status = harness.control<QLabel>("runStatus");
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().startsWith(QStringLiteral("Line 3: OBJECT=32767,1,1,1,0,0,127,127")),
             qPrintable(status->text()));
    const QString before = status->text();
    QTRY_VERIFY(status->text() != before);  // the seconds move on
    QVERIFY(status->text().startsWith(QStringLiteral("Line 3: ")));

    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.action("stopAction")->trigger();
    QVERIFY(finished.wait(10000));
    QCOMPARE(harness.editor()->runningLine(), 0);
    QVERIFY(!status->isVisible());
}

void GenerationStopTest::closingDuringARunStopsIt() {
    WindowHarness harness;
    QVERIFY(startInTheCostlyLine(harness, ThousandsOfIslands));
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    QVERIFY(harness.window.close());
    QVERIFY(!harness.window.isVisible());
    QVERIFY(finished.wait(10000));
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Generation stopped"));
}

// The window's end waits for its run's thread, which the stop ends at once:
// without the stop this would take the line's twenty seconds and more.
void GenerationStopTest::destroyingDuringARunEndsCleanly() {
    auto harness = std::make_unique<WindowHarness>();
    QVERIFY(startInTheCostlyLine(*harness, ThousandsOfIslands));
    QElapsedTimer clock;
    clock.start();
    harness.reset();
    qInfo("window gone after %lld ms", static_cast<long long>(clock.elapsed()));
}

QTEST_MAIN(GenerationStopTest)
#include "GenerationStopTest.moc"
