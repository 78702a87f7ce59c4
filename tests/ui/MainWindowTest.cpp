// The window's own workflow: the player count and a generation from a loaded
// script with its progress display, time line and result text.

#include "DrawMap.h"
#include "WindowHarness.h"

#include <QRegularExpression>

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
    QCOMPARE(harness.module.gMap, std::string(level::ImageBytes, '\0'));
    QVERIFY(harness.module.gHeader.empty());
    QVERIFY(harness.control<QLabel>("lblError")->isHidden());
    QVERIFY(harness.control<QProgressBar>("Progress")->isHidden());
    // The start picture until a map is shown: sea colour with black words.
    const preview::Picture& start = harness.picture1()->surface();
    QCOMPARE(QColor::fromRgb(start.at(0, 0)), QColor(135, 156, 227));
    QVERIFY(start != preview::pictureOf(harness.module.gMap));
}

void MainWindowTest::playersButtonCycles() {
    WindowHarness harness;
    QPushButton* players = harness.button("cmdPlayers");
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
    for (int click = 0; click < 3; ++click) QTest::mouseClick(harness.button("cmdPlayers"), Qt::LeftButton);
    QTest::mouseClick(harness.button("cmdRandomMap"), Qt::LeftButton);
    QCOMPARE(harness.module.gHeader.size(), level::HeaderBytes);
    QCOMPARE(static_cast<int>(harness.module.gHeader[88]), 3);
}

void MainWindowTest::generationShowsStatsTimeAndResult() {
    WindowHarness harness;
    harness.loadScript("STATS=ON\r\nPLAYERS=2\r\nSMOOTH=1\r\n");
    QTest::mouseClick(harness.button("cmdRandomMap"), Qt::LeftButton);

    QCOMPARE(harness.module.gScriptError, std::string("Script Processing OK"));
    const QString report = harness.control<QPlainTextEdit>("lblProgress")->toPlainText();
    const QRegularExpression timeLine(QStringLiteral("\nTime Taken : \\d+ second\\(s\\)$"));
    QVERIFY2(report.startsWith(shown(harness.module.gStatsText) + "\nTime Taken : "), qPrintable(report));
    QVERIFY2(timeLine.match(report).hasMatch(), qPrintable(report));

    auto* error = harness.control<QLabel>("lblError");
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("Script Processing OK"));
    QCOMPARE(harness.alerts.beeps, 1);
    QVERIFY(harness.control<QProgressBar>("Progress")->isHidden());
    QVERIFY(harness.button("cmdRandomMap")->isEnabled());
    QCOMPARE(harness.module.gMap.size(), level::ImageBytes);
    QCOMPARE(harness.picture1()->surface(), preview::pictureOf(harness.module.gMap));
}

// While the generator runs, its progress steps let the window's timers run:
// inside one of them the test waits for the progress timer and looks at the
// log, the bar and the Generate button.
void MainWindowTest::progressLogFollowsTheRun() {
    WindowHarness harness;
    harness.loadScript("SMOOTH=1\r\nSMOOTH=1\r\nSMOOTH=1\r\n");
    auto* log = harness.control<QPlainTextEdit>("lblProgress");
    auto* bar = harness.control<QProgressBar>("Progress");
    auto* progressTimer = harness.window.findChild<QTimer*>(QStringLiteral("tmrProgress"));
    QVERIFY(progressTimer);

    QString seenLog;
    bool seenGenerateDisabled = false, seenBar = false, caretAtEnd = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!progressTimer->isActive() || !seenLog.isEmpty()) return;
        log->clear();
        if (!QTest::qWaitFor([&] { return !log->toPlainText().isEmpty(); })) return;
        seenLog = log->toPlainText();
        seenGenerateDisabled = !harness.button("cmdRandomMap")->isEnabled();
        seenBar = !bar->isHidden();
        caretAtEnd = log->textCursor().position() == log->toPlainText().size();
    });
    probe.start();
    QTest::mouseClick(harness.button("cmdRandomMap"), Qt::LeftButton);
    probe.stop();

    QVERIFY2(seenLog.startsWith(QStringLiteral("Processing Script\n")), qPrintable(seenLog));
    QVERIFY(seenGenerateDisabled);
    QVERIFY(seenBar);
    QVERIFY(caretAtEnd);
    QVERIFY(!progressTimer->isActive());
}

void MainWindowTest::resultText_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    // A blank between CR and LF survives the line cutting and is removed by
    // the normalising, so the failing line carries a CR LF pair.
    QTest::newRow("CR LF shown as a separator")
        << QByteArray("PLAYERS=Q\r \nZ\r\n") << QStringLiteral("Error on Line 1 - PLAYERS=Q : Z");
    QTest::newRow("unchanged without CR LF") << QByteArray("XX\r\n") << QStringLiteral("Unrecognised Command! ");
}

void MainWindowTest::resultText() {
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    WindowHarness harness;
    harness.loadScript(script);
    QTest::mouseClick(harness.button("cmdRandomMap"), Qt::LeftButton);
    QCOMPARE(harness.control<QLabel>("lblError")->text(), expected);
    QVERIFY(!harness.control<QLabel>("lblError")->isHidden());
    QCOMPARE(harness.alerts.beeps, 1);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
