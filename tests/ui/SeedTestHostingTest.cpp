// The window hosts the seed test and the fairness panel: Test Seeds opens a
// panel beside the map on the script being edited, a run chosen there is made
// again in the window with its seed kept (a change of players said), Save
// Report writes the tool's page, and the fairness panel follows the level shown.

#include <QDockWidget>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "FairnessView.h"
#include "Generator.h"
#include "SeedSweepRunner.h"
#include "TestSeedsPanel.h"
#include "WindowHarness.h"

class SeedTestHostingTest : public QObject {
    Q_OBJECT

private slots:
    void testSeedsOpensAPanelBesideTheMap();
    void aChosenRunIsShownWithItsSeed();
    void aChosenRunInLiveModeIsOneRunThatIsNotLive();
    void saveReportWritesTheToolsPage();
    void theFairnessPanelFollowsTheLevel();
};

namespace {

const char* const TwoSites =
    "PLAYERS=2\nISLAND=2,2,0,200,10,10,50,50\nISLAND=1,2,0,200,70,70,110,110\n"
    "RSITE=0,2,8,10,10,50,50\nRSITE=1,2,8,70,70,110,110\nTREES=5,0,0,127,127";

// The pictures of a report page, in order.
QStringList picturesOf(const QByteArray& page) {
    QStringList pictures;
    const QRegularExpression image(QStringLiteral("src=\"(data:image/png;base64,[^\"]+)\""));
    for (const QRegularExpressionMatch& match : image.globalMatch(QString::fromUtf8(page)))
        pictures << match.captured(1);
    return pictures;
}

// The page without its line of timing, which differs from run to run.
QString withoutTiming(const QByteArray& page) {
    return QString::fromUtf8(page)
        .remove(QRegularExpression(QStringLiteral("<p class=\"meta\">[^\n]*</p>")))
        .remove(QRegularExpression(QStringLiteral("<div class=\"tile \"><b>\\d+</b>runs per second</div>")));
}

}  // namespace

// A panel, not a window over the map: the map stays in view.
void SeedTestHostingTest::testSeedsOpensAPanelBesideTheMap() {
    WindowHarness harness;
    auto* dock = harness.control<QDockWidget>("testSeedsDock");
    QVERIFY(!dock->isVisible());
    QTest::keyClick(&harness.window, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(dock->isVisible());
    QVERIFY(!dock->isFloating());
    QVERIFY(harness.map()->isVisible());
    QVERIFY(!dock->geometry().intersects(harness.map()->geometry()));
    QCOMPARE(harness.window.findChildren<TestSeedsPanel*>().size(), 1);
}

void SeedTestHostingTest::aChosenRunIsShownWithItsSeed() {
    WindowHarness harness;
    harness.editor()->setPlainText(QString::fromLatin1(TwoSites));
    harness.action("testSeedsAction")->trigger();
    auto* panel = harness.control<TestSeedsPanel>("testSeedsPanel");

    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    emit panel->showRun(4242, 2);
    QVERIFY(finished.wait(60000));

    QCOMPARE(harness.control<QLineEdit>("seedBox")->text(), QStringLiteral("4242"));
    QVERIFY(harness.control<QCheckBox>("keepSeedBox")->isChecked());
    QCOMPARE(harness.button("playersButton")->text(), QStringLiteral("2 Players"));
    QCOMPARE(harness.statusMessage(), QStringLiteral("Players set to 2 for seed 4242, as the test ran it"));
    Generator generator;
    const GenerationResult expected = generator.generateMap(harness.script(), 2, RunOptions::withSeed(4242));
    QVERIFY(harness.level().level() == expected.level);
}

// The chosen run changes the player count, which in Live mode would start a
// Live run of its own: the designer asked for one run, and it is their own
// run (a beep, the cursor on the failing line), not a quiet Live one.
void SeedTestHostingTest::aChosenRunInLiveModeIsOneRunThatIsNotLive() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nSMOOTH=Q\nSTATS=ON"));
    harness.toggle("liveBox");
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    QVERIFY(finished.wait());  // the run that turning Live on starts
    harness.action("testSeedsAction")->trigger();
    auto* panel = harness.control<TestSeedsPanel>("testSeedsPanel");
    harness.editor()->moveCursor(QTextCursor::End);
    const int beepsBefore = harness.alerts.beeps;

    finished.clear();
    emit panel->showRun(4242, 3);
    QVERIFY(finished.wait());
    QTest::qWait(700);  // past the pause after which Live mode would run
    QCOMPARE(finished.size(), 1);
    QCOMPARE(harness.alerts.beeps, beepsBefore + 1);
    QCOMPARE(harness.editor()->cursorLine(), 2);
}

// The same seeds give the page quenlor-rmg-cli --report writes: the same
// sections and the same pictures; only the timing differs.
void SeedTestHostingTest::saveReportWritesTheToolsPage() {
    WindowHarness harness;
    const QString script = harness.writeFile(QStringLiteral("sites.TXT"), QByteArray(TwoSites).replace("\n", "\r\n"));
    harness.click("openScriptButton", script);
    harness.action("testSeedsAction")->trigger();
    auto* panel = harness.control<TestSeedsPanel>("testSeedsPanel");
    childControl<QDoubleSpinBox>(*panel, QStringLiteral("firstSeed"))->setValue(1);
    childControl<QDoubleSpinBox>(*panel, QStringLiteral("lastSeed"))->setValue(6);
    auto* saveReport = childControl<QPushButton>(*panel, QStringLiteral("saveReportButton"));
    QVERIFY(!saveReport->isEnabled());
    QSignalSpy tested(panel->findChild<SeedSweepRunner*>(), &SeedSweepRunner::finished);
    QTest::mouseClick(childControl<QPushButton>(*panel, QStringLiteral("runButton")), Qt::LeftButton);
    QVERIFY(tested.wait(60000));
    QVERIFY(saveReport->isEnabled());

    const QString fromWindow = harness.path(QStringLiteral("window.html"));
    QSignalSpy written(panel, &TestSeedsPanel::reportWritten);
    harness.dialogs.answers.push_back(fromWindow);
    QTest::mouseClick(saveReport, Qt::LeftButton);
    QVERIFY(written.wait(60000));
    QCOMPARE(harness.dialogs.requests.back().title, QStringLiteral("Save Report"));
    QVERIFY(harness.statusMessage().startsWith(QStringLiteral("Seed test report saved: ")));

    const QString fromTool = harness.path(QStringLiteral("tool.html"));
    QProcess tool;
    tool.start(QStringLiteral(CLI_PATH), {script, "--seeds", "1-6", "-p", "?", "--report", fromTool});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray windowPage = WindowHarness::readFile(fromWindow);
    const QByteArray toolPage = WindowHarness::readFile(fromTool);
    QVERIFY(!picturesOf(windowPage).isEmpty());
    QCOMPARE(picturesOf(windowPage), picturesOf(toolPage));
    QCOMPARE(withoutTiming(windowPage), withoutTiming(toolPage));
}

void SeedTestHostingTest::theFairnessPanelFollowsTheLevel() {
    WindowHarness harness;
    auto* fairness = harness.control<FairnessView>("fairnessView");
    harness.editor()->setPlainText(QString::fromLatin1(TwoSites));
    harness.generate();
    const auto* table = fairness->findChild<QTableWidget*>();
    QVERIFY(table && table->isVisibleTo(fairness));
    QCOMPARE(table->rowCount(), 3);  // a row per site and the weakest / strongest row

    harness.editor()->setPlainText(QStringLiteral("ISLAND=1,2,0,200,10,10,50,50"));
    harness.generate();
    QVERIFY(fairness->findChild<QLabel*>()->text().contains(QStringLiteral("no player sites")));
}

QTEST_MAIN(SeedTestHostingTest)
#include "SeedTestHostingTest.moc"
