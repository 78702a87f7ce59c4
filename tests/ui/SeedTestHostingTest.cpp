// The window hosts the seed test and the fairness panel: Test Seeds opens the
// dialog on the script being edited, a run chosen there is made again in the
// window with its seed kept, and the fairness panel follows the level shown.

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "FairnessView.h"
#include "Generator.h"
#include "TestSeedsDialog.h"
#include "WindowHarness.h"

class SeedTestHostingTest : public QObject {
    Q_OBJECT

private slots:
    void testSeedsOpensOneDialog();
    void aChosenRunIsShownWithItsSeed();
    void aChosenRunInLiveModeIsOneRunThatIsNotLive();
    void theFairnessPanelFollowsTheLevel();
};

namespace {

const char* const TwoSites =
    "PLAYERS=2\nISLAND=2,2,0,200,10,10,50,50\nISLAND=1,2,0,200,70,70,110,110\n"
    "RSITE=0,2,8,10,10,50,50\nRSITE=1,2,8,70,70,110,110\nTREES=5,0,0,127,127";

}  // namespace

void SeedTestHostingTest::testSeedsOpensOneDialog() {
    WindowHarness harness;
    QAction* testSeeds = harness.action("testSeedsAction");
    QVERIFY(testSeeds->isEnabled());
    testSeeds->trigger();
    auto* dialog = harness.control<TestSeedsDialog>("testSeedsDialog");
    QVERIFY(dialog->isVisible());
    testSeeds->trigger();  // the same dialog again, not a second one
    QCOMPARE(harness.window.findChildren<TestSeedsDialog*>().size(), 1);
    dialog->close();
}

void SeedTestHostingTest::aChosenRunIsShownWithItsSeed() {
    WindowHarness harness;
    harness.editor()->setPlainText(QString::fromLatin1(TwoSites));
    harness.action("testSeedsAction")->trigger();
    auto* dialog = harness.control<TestSeedsDialog>("testSeedsDialog");

    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    emit dialog->showRun(4242, 2);
    QVERIFY(finished.wait(60000));

    QCOMPARE(harness.control<QLineEdit>("seedBox")->text(), QStringLiteral("4242"));
    QVERIFY(harness.control<QCheckBox>("keepSeedBox")->isChecked());
    QCOMPARE(harness.button("playersButton")->text(), QStringLiteral("2 Players"));
    Generator generator;
    const GenerationResult expected = generator.generateMap(harness.script(), 2, RunOptions::withSeed(4242));
    QVERIFY(harness.state.level == expected.level);
    dialog->close();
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
    auto* dialog = harness.control<TestSeedsDialog>("testSeedsDialog");
    harness.editor()->moveCursor(QTextCursor::End);
    const int beepsBefore = harness.alerts.beeps;

    finished.clear();
    emit dialog->showRun(4242, 3);
    QVERIFY(finished.wait());
    QTest::qWait(700);  // past the pause after which Live mode would run
    QCOMPARE(finished.size(), 1);
    QCOMPARE(harness.alerts.beeps, beepsBefore + 1);
    QCOMPARE(harness.editor()->cursorLine(), 2);
    dialog->close();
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
