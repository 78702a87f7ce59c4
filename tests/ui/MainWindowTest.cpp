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

void MainWindowTest::startsIdle() {
    WindowHarness harness;
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Random Map Generator"));
    QCOMPARE(harness.state.level, std::string(level::ImageBytes, '\0'));
    QVERIFY(harness.state.header.empty());
    QVERIFY(harness.control<QLabel>("resultLine")->isHidden());
    QVERIFY(harness.control<QProgressBar>("progressBar")->isHidden());
    // The start picture until a map is shown: sea colour with black words.
    const preview::Picture& start = harness.preview()->surface();
    QCOMPARE(QColor::fromRgb(start.at(0, 0)), QColor(135, 156, 227));
    QVERIFY(start != preview::pictureOf(harness.state.level));
}

void MainWindowTest::playersButtonCycles() {
    WindowHarness harness;
    QPushButton* players = harness.button("playersButton");
    QCOMPARE(players->text(), QStringLiteral("? Players"));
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
    for (int click = 0; click < 3; ++click) QTest::mouseClick(harness.button("playersButton"), Qt::LeftButton);
    harness.generate();
    QCOMPARE(harness.state.header.size(), level::HeaderBytes);
    QCOMPARE(static_cast<int>(harness.state.header[88]), 3);
}

void MainWindowTest::generationShowsStatsTimeAndResult() {
    WindowHarness harness;
    harness.loadScript("STATS=ON\r\nPLAYERS=2\r\nSMOOTH=1\r\n");
    harness.generate();

    QCOMPARE(harness.state.resultText, std::string("Script Processing OK"));
    const QString report = harness.control<QPlainTextEdit>("runReport")->toPlainText();
    const QRegularExpression timeLine(QStringLiteral("\nTime Taken : \\d+ second\\(s\\)$"));
    QVERIFY2(report.startsWith(shown(harness.state.statsText) + "\nTime Taken : "), qPrintable(report));
    QVERIFY2(timeLine.match(report).hasMatch(), qPrintable(report));

    auto* error = harness.control<QLabel>("resultLine");
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("Script Processing OK"));
    QCOMPARE(harness.alerts.beeps, 1);
    QVERIFY(harness.control<QProgressBar>("progressBar")->isHidden());
    QVERIFY(harness.button("generateButton")->isEnabled());
    QCOMPARE(harness.state.level.size(), level::ImageBytes);
    QCOMPARE(harness.preview()->surface(), preview::pictureOf(harness.state.level));
}

// While a long run goes on, the progress timer shows its log with the newest
// phase in view, the bar shows and Generate waits; Stop then ends it.
void MainWindowTest::progressLogFollowsTheRun() {
    WindowHarness harness;
    harness.loadScript("SMOOTH=1\r\nISLAND=32767,3,127,5,0,0,127,127\r\n");
    auto* log = harness.control<QPlainTextEdit>("runReport");
    auto* bar = harness.control<QProgressBar>("progressBar");
    auto* progressTimer = harness.control<QTimer>("progressTimer");
    QVERIFY(progressTimer);

    QTest::mouseClick(harness.button("generateButton"), Qt::LeftButton);
    QVERIFY(progressTimer->isActive());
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
