// The window's own workflow: the player count and a generation from a loaded
// script with its progress display, time line and result text.

#include <QRegularExpression>

#include "DrawMap.h"
#include "WindowHarness.h"

namespace {

QString shown(const std::string& generatorText) { return QString::fromLatin1(generatorText).replace("\r\n", "\n"); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsIdle();
    void playersButtonCycles();
    void playerCountReachesTheGenerator();
    void generationShowsStatsTimeAndResult();
    void progressLogFollowsTheRun();
    void resultText_data();
    void resultText();
};

// The first screen says what to do instead of claiming to generate.
void MainWindowTest::startsIdle() {
    WindowHarness harness;
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Random Map Generator"));
    QCOMPARE(harness.level().level(), std::string(level::ImageBytes, '\0'));
    QVERIFY(harness.level().header().empty());
    QVERIFY(harness.control<QLabel>("resultLine")->isHidden());
    QVERIFY(harness.control<QProgressBar>("progressBar")->isHidden());
    QVERIFY(harness.map()->showsStartPicture());
    const QImage start = harness.shownMap();
    QCOMPARE(start.pixelColor(0, 0), QColor(135, 156, 227));
    const preview::Picture sea = preview::pictureOf(harness.level().level());
    QVERIFY(start != imageOf(sea).copy(0, 0, start.width(), start.height()));
}

void MainWindowTest::playersButtonCycles() {
    WindowHarness harness;
    QPushButton* players = harness.button("playersButton");
    QCOMPARE(players->text(), QStringLiteral("? Players"));
    QVERIFY(!players->toolTip().isEmpty());
    const QStringList expected = {"1 Player ", "2 Players", "3 Players", "4 Players", "? Players", "1 Player "};
    for (const QString& caption : expected) {
        QTest::mouseClick(players, Qt::LeftButton);
        QCOMPARE(players->text(), caption);
    }
}

// With no script loaded the generator runs an empty script for the chosen
// count, which lands in header byte 88.
void MainWindowTest::playerCountReachesTheGenerator() {
    WindowHarness harness;
    harness.editor()->clear();
    for (int click = 0; click < 3; ++click) QTest::mouseClick(harness.button("playersButton"), Qt::LeftButton);
    harness.generate();
    QCOMPARE(harness.level().header().size(), level::HeaderBytes);
    QCOMPARE(static_cast<int>(harness.level().header()[88]), 3);
}

void MainWindowTest::generationShowsStatsTimeAndResult() {
    WindowHarness harness;
    harness.loadScript("STATS=ON\r\nPLAYERS=2\r\nSMOOTH=1\r\n");
    harness.generate();

    QCOMPARE(harness.level().resultText(), std::string("Script Processing OK"));
    const QString report = harness.control<QPlainTextEdit>("runReport")->toPlainText();
    // Tenths of a second: a short run is not "0".
    const QRegularExpression timeLine(QStringLiteral("\nTime Taken : \\d+\\.\\d second\\(s\\)$"));
    QVERIFY2(report.startsWith(shown(harness.level().statsText()) + "\nTime Taken : "), qPrintable(report));
    QVERIFY2(timeLine.match(report).hasMatch(), qPrintable(report));

    auto* error = harness.control<QLabel>("resultLine");
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("Script Processing OK"));
    QCOMPARE(harness.alerts.beeps, 1);
    QVERIFY(harness.control<QProgressBar>("progressBar")->isHidden());
    QVERIFY(harness.button("generateButton")->isEnabled());
    QCOMPARE(harness.level().level().size(), level::ImageBytes);
    const QImage shownMap = harness.shownMap();
    const preview::Picture drawn = preview::pictureOf(harness.level().level());
    QCOMPARE(shownMap, imageOf(drawn).copy(0, 0, shownMap.width(), shownMap.height()));
}

// While a long run goes on, the old result is gone, the progress timer shows
// its log with the newest phase in view, the bar shows and Generate waits;
// Stop then ends it.
void MainWindowTest::progressLogFollowsTheRun() {
    WindowHarness harness;
    harness.generate();
    harness.loadScript("SMOOTH=1\r\nISLAND=32767,3,127,5,0,0,127,127\r\n");
    auto* log = harness.control<QPlainTextEdit>("runReport");
    auto* bar = harness.control<QProgressBar>("progressBar");
    auto* progressTimer = harness.control<QTimer>("progressTimer");
    auto* result = harness.control<QLabel>("resultLine");
    QVERIFY(!result->isHidden());

    QTest::mouseClick(harness.button("generateButton"), Qt::LeftButton);
    QVERIFY(progressTimer->isActive());
    QVERIFY(result->isHidden());
    QVERIFY(!log->toPlainText().contains(QStringLiteral("Time Taken")));
    QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("Creating Land/Lakes")));
    QVERIFY2(log->toPlainText().startsWith(QStringLiteral("Processing Script\n")), qPrintable(log->toPlainText()));
    QVERIFY(!harness.button("generateButton")->isEnabled());
    QVERIFY(!bar->isHidden());
    QCOMPARE(log->textCursor().position(), log->toPlainText().size());

    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.action("stopAction")->trigger();
    QVERIFY(finished.wait());
    QVERIFY(!progressTimer->isActive());
    QVERIFY(bar->isHidden());
    QVERIFY(harness.button("generateButton")->isEnabled());
}

void MainWindowTest::resultText_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    // The interpreter would read one line here (a CR and an LF with a blank
    // between them end nothing); the window reads the three lines a person sees.
    QTest::newRow("lone CR and LF end lines")
        << QByteArray("PLAYERS=Q\r \nZ\r\n") << QStringLiteral("Error on Line 1 - PLAYERS=Q");
    QTest::newRow("unchanged without CR LF") << QByteArray("XX\r\n") << QStringLiteral("Unrecognised Command! ");
}

void MainWindowTest::resultText() {
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    WindowHarness harness;
    harness.loadScript(script);
    harness.generate();
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), expected);
    QVERIFY(!harness.control<QLabel>("resultLine")->isHidden());
    QCOMPARE(harness.alerts.beeps, 1);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
