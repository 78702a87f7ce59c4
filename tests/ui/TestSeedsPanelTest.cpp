// The Test Seeds panel on a script whose failing seeds are known: the
// summary and the runs it shows, Stop and closing during a long test, and
// the runs it hands to the window.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <memory>
#include <vector>

#include "ChildControl.h"
#include "FickleScript.h"
#include "SeedSweepRunner.h"
#include "SweepRunsModel.h"
#include "TestSeedsPanel.h"
#include "WindowHarness.h"

// Lets QTest::addColumn and QFETCH carry the player lists of requestsThatCannotRun_data.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr int Waiting = 120000;                         // ms: a bound for a hung test, not a speed to reach
// Seeds 0 to 999999 at one player count make 1000000 runs, the figure stopKeepsTheFinishedRuns
// expects in its status line.
constexpr std::uint32_t LastSeedOfALongTest = 999'999;  // a million runs: no Stop test outlives it

// Builds a TestSeedsPanel on its own, outside the window. It shows the panel and waits until it is
// exposed, so the clicks and visualRect calls below hit real widgets.
class PanelUnderTest {
public:
    explicit PanelUnderTest(const std::string& script = FickleScript) {
        panel_.setScript(script, QStringLiteral("fickle.TXT"));
        panel_.resize(1100, 760);
        panel_.show();
        // A panel that never appears ends the whole test run through qFatal.
        if (!QTest::qWaitForWindowExposed(&panel_)) qFatal("panel not exposed");
    }

    TestSeedsPanel& panel() { return panel_; }

    template <typename Control>
    Control* control(const QString& name) {
        return childControl<Control>(panel_, name);
    }
    SeedSweepRunner* runner() { return panel_.findChild<SeedSweepRunner*>(); }
    QTableView* runs() { return control<QTableView>(QStringLiteral("runs")); }

    // Seeds first-last for the player counts `players` (0 for ?).
    void ask(std::uint32_t first, std::uint32_t last, const std::vector<int>& players) {
        control<QDoubleSpinBox>(QStringLiteral("firstSeed"))->setValue(first);
        control<QDoubleSpinBox>(QStringLiteral("lastSeed"))->setValue(last);
        // Boxes playerCount0 to playerCount4 are each set to whether the count is listed. An
        // earlier choice is therefore cleared, and an empty list leaves all five off.
        for (int count = 0; count <= 4; ++count)
            control<QCheckBox>(QStringLiteral("playerCount%1").arg(count))
                ->setChecked(std::find(players.begin(), players.end(), count) != players.end());
    }

    void run() { QTest::mouseClick(control<QPushButton>(QStringLiteral("runButton")), Qt::LeftButton); }

    // Starts a test that would take minutes, and returns once runs are finishing.
    void runLongTest() {
        ask(0, LastSeedOfALongTest, {0});
        run();
        // The progress bar counts finished runs, as stopKeepsTheFinishedRuns checks. Waiting for
        // 20 guarantees at least 20 rows after a Stop.
        QTRY_VERIFY_WITH_TIMEOUT(control<QProgressBar>(QStringLiteral("progress"))->value() >= 20, Waiting);
    }

    bool runToTheEnd() {
        // The spy is made before the click so a run that ends quickly is still counted.
        QSignalSpy finished(runner(), &SeedSweepRunner::finished);
        run();
        // QSignalSpy::wait waits for a new emission. If finished was already sent during the
        // click, wait times out, and the count of 1 still accepts the run.
        return finished.wait(Waiting) || finished.count() == 1;
    }

    QStringList summaryLines() {
        return control<QTextBrowser>(QStringLiteral("summary"))->toPlainText().split(QLatin1Char('\n'));
    }

    // Reads the cell through the view's model, so row numbers follow the order the table shows
    // after any sort.
    QString cell(int row, int column) { return runs()->model()->index(row, column).data().toString(); }

private:
    ScriptedFileDialogs dialogs_;
    RecordingAlerts alerts_;
    // The panel holds the dialogs and alerts declared above, which are built before it and
    // destroyed after it because of member order.
    TestSeedsPanel panel_{dialogs_, alerts_};
};

}  // namespace

class TestSeedsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void summaryCountsSuccessesAndFailureGroups();
    void runsListFailedThenLeastFairFirst();
    void stopKeepsTheFinishedRuns();
    void stoppingOrDestroyingDuringATestEndsIt();
    void selectingShowsTheRunUnderThePointer_data();
    void selectingShowsTheRunUnderThePointer();
    void aSeedInTheSummaryShowsItsRun();
    void requestsThatCannotRun_data();
    void requestsThatCannotRun();
    void aChangedScriptIsPointedOut();
};

void TestSeedsPanelTest::summaryCountsSuccessesAndFailureGroups() {
    PanelUnderTest harness;
    // Seeds 1 to 20 at players ?, 1 and 2 give 60 runs.
    harness.ask(1, 20, {0, 1, 2});
    QVERIFY(harness.runToTheEnd());

    const QStringList lines = harness.summaryLines();
    // The counts agree: 11 + 19 + 10 = 40 succeeded, and the 20 failures split as 15 + 4 + 1 over
    // three groups, largest first. A group lists its seeds by seed, ending in "..." past five.
    const QStringList expected = {
        "Succeeded : 40 of 60",
        "Players ? : 11 of 20",
        "Players 1 : 19 of 20",
        "Players 2 : 10 of 20",
        "Failures : 20 in 3 groups",
        QStringLiteral("15 x ") + FickleNoLandLine4,
        "seeds 2 (players ?), 2 (players 2), 5 (players 2), 6 (players 2), 9 (players ?), ...",
        QStringLiteral("4 x ") + FickleNoLandLine3,
        "seeds 4 (players ?), 8 (players ?), 14 (players 1), 14 (players 2)",
        QStringLiteral("1 x ") + FickleFaultLine4,
        "seeds 13 (players ?)",
    };
    for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line + "\n\n" + lines.join('\n')));
    // The heading line ends with the date or machine the runs were made on, so only its start is
    // compared.
    QVERIFY(lines.first().startsWith(QStringLiteral("Seeds 1-20, players ?, 1, 2: 60 runs on ")));
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Stopped")));
    QVERIFY(harness.control<QLabel>(QStringLiteral("status"))->text().startsWith(QStringLiteral("60 runs, 20 failed")));
}

void TestSeedsPanelTest::runsListFailedThenLeastFairFirst() {
    PanelUnderTest harness;
    harness.ask(1, 20, {0, 1, 2});
    QVERIFY(harness.runToTheEnd());
    QCOMPARE(harness.runs()->model()->rowCount(), 60);

    const QString succeeded = QStringLiteral("Script Processing OK");
    int previousSeed = 0;
    // 60 - 40 = 20, so the first 20 rows are exactly the failed runs, in rising seed order.
    for (int row = 0; row < 20; ++row) {
        QVERIFY2(harness.cell(row, SweepRunsModel::Result) != succeeded, qPrintable(QString::number(row)));
        const int seed = harness.cell(row, SweepRunsModel::Seed).toInt();
        QVERIFY(seed >= previousSeed);
        previousSeed = seed;
        // An unfinished level says nothing about the script: no figures.
        QVERIFY(harness.cell(row, SweepRunsModel::Land).isEmpty());
        QVERIFY(harness.cell(row, SweepRunsModel::Fairness).isEmpty());
        // Seed 13 at players ? is the one run of the fault group in the summary.
        if (seed == 13 && harness.cell(row, SweepRunsModel::Players).startsWith('?'))
            QCOMPARE(harness.cell(row, SweepRunsModel::Result), QString::fromLatin1(FickleFaultLine4));
    }

    // Then the succeeded runs, least fair first; runs without a rival to compare
    // with (one site) last.
    double previousFairness = -1;
    // Once a run without a fairness figure is seen, every later row must also lack one.
    bool unrated = false;
    for (int row = 20; row < 60; ++row) {
        QCOMPARE(harness.cell(row, SweepRunsModel::Result), succeeded);
        QVERIFY(harness.cell(row, SweepRunsModel::Land).toInt() > 0);
        const QString fairness = harness.cell(row, SweepRunsModel::Fairness);
        if (fairness.isEmpty()) {
            unrated = true;
            continue;
        }
        QVERIFY2(!unrated, "a rated run after an unrated one");
        // Rising fairness values: a lower value is less fair and comes first.
        QVERIFY(fairness.toDouble() >= previousFairness);
        previousFairness = fairness.toDouble();
    }
}

void TestSeedsPanelTest::stopKeepsTheFinishedRuns() {
    PanelUnderTest harness;
    QSignalSpy finished(harness.runner(), &SeedSweepRunner::finished);
    harness.runLongTest();
    QTest::mouseClick(harness.control<QPushButton>(QStringLiteral("stopButton")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Waiting);

    // Stop came after at least 20 runs and long before the million, so the count shown is a
    // partial one.
    const int shown = harness.runs()->model()->rowCount();
    QVERIFY(shown >= 20);
    QVERIFY(shown < static_cast<int>(LastSeedOfALongTest));
    QVERIFY2(harness.summaryLines().contains(QStringLiteral("Stopped after %1 runs").arg(shown)),
             qPrintable(harness.summaryLines().join('\n')));
    QVERIFY(harness.control<QLabel>(QStringLiteral("status"))
                ->text()
                .startsWith(QStringLiteral("Stopped after %1 of 1000000 runs").arg(shown)));
    // After Stop, the bar, the summary and the status line all report the same number of runs.
    QCOMPARE(harness.control<QProgressBar>(QStringLiteral("progress"))->value(), shown);
    // A run cut short by Stop is not listed; only finished runs are kept.
    for (int row = 0; row < shown; ++row)
        QVERIFY(harness.cell(row, SweepRunsModel::Result) != QStringLiteral("Generation stopped"));
    QVERIFY(harness.control<QPushButton>(QStringLiteral("runButton"))->isEnabled());
}

// As the window does when it closes.
void TestSeedsPanelTest::stoppingOrDestroyingDuringATestEndsIt() {
    {
        PanelUnderTest harness;
        QSignalSpy finished(harness.runner(), &SeedSweepRunner::finished);
        harness.runLongTest();
        // stopAndWait blocks until the test's thread has ended.
        harness.panel().stopAndWait();
        // The test's thread ended before stopAndWait() returned: its end is already queued.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }
    // The second panel is destroyed mid-test, as closing the window would do, with no Stop first.
    auto harness = std::make_unique<PanelUnderTest>();
    harness->runLongTest();
    harness.reset();  // must neither hang nor leave a thread running on a freed panel
}

void TestSeedsPanelTest::selectingShowsTheRunUnderThePointer_data() {
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<int>("row");

    // Sorting by fairness, rising, keeps the 20 failed runs on top. Row 0 is the first failure,
    // and row 20 is the first succeeded run, the least fair.
    QTest::newRow("first failed run") << int(SweepRunsModel::Fairness) << Qt::AscendingOrder << 0;
    QTest::newRow("least fair run") << int(SweepRunsModel::Fairness) << Qt::AscendingOrder << 20;
    QTest::newRow("by seed, falling") << int(SweepRunsModel::Seed) << Qt::DescendingOrder << 0;
    QTest::newRow("by players") << int(SweepRunsModel::Players) << Qt::AscendingOrder << 45;
}

// The signal carries the run of the row as the table shows it, whatever the
// sort order; a double click on the row shown does not make it again.
void TestSeedsPanelTest::selectingShowsTheRunUnderThePointer() {
    QFETCH(int, sortColumn);
    QFETCH(Qt::SortOrder, order);
    QFETCH(int, row);

    PanelUnderTest harness;
    harness.ask(1, 20, {0, 1, 2});
    QVERIFY(harness.runToTheEnd());
    QSignalSpy shown(&harness.panel(), &TestSeedsPanel::showRun);
    QTableView* runs = harness.runs();
    runs->sortByColumn(sortColumn, order);
    // The row is scrolled into view so visualRect gives a point inside the viewport.
    runs->scrollTo(runs->model()->index(row, 0));

    const uint seed = harness.cell(row, SweepRunsModel::Seed).toUInt();
    const QString players = harness.cell(row, SweepRunsModel::Players);  // "?", "? (2)" or the count
    // "?" and "? (2)" both mean the count was left to the script and are sent as 0. A plain number
    // is sent as that count.
    const std::uint8_t requested = players.startsWith('?') ? 0 : static_cast<std::uint8_t>(players.toUInt());
    if (QTest::currentDataTag() == QByteArray("first failed run")) {
        QCOMPARE(seed, 2u);  // the first failure of the script, in seed order
        QCOMPARE(requested, std::uint8_t{0});
    }

    const QPoint point = runs->visualRect(runs->model()->index(row, SweepRunsModel::Land)).center();
    // Clicks the Land cell rather than column 0. Any cell of the row selects the run.
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].value<std::uint32_t>(), seed);
    QCOMPARE(shown[0][1].value<std::uint8_t>(), requested);
    QTest::mouseDClick(runs->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(shown.count(), 1);
    // The keys walk the runs, each shown in turn.
    QTest::keyClick(runs, row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(shown.count(), 2);
}

void TestSeedsPanelTest::aSeedInTheSummaryShowsItsRun() {
    PanelUnderTest harness;
    harness.ask(1, 20, {0, 1, 2});
    QVERIFY(harness.runToTheEnd());
    QSignalSpy shown(&harness.panel(), &TestSeedsPanel::showRun);
    auto* summary = harness.control<QTextBrowser>(QStringLiteral("summary"));

    // The fault group's only seed, 13 with players ?, is a link on the page.
    const QString link = QStringLiteral("run:13:0");
    QVERIFY(summary->toHtml().contains(QStringLiteral("href=\"%1\"").arg(link)));
    emit summary->anchorClicked(QUrl(link));
    // A link that is not a run link sends nothing, so the count stays at 1.
    emit summary->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].value<std::uint32_t>(), 13u);
    QCOMPARE(shown[0][1].value<std::uint8_t>(), std::uint8_t{0});
}

void TestSeedsPanelTest::requestsThatCannotRun_data() {
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<std::vector<int>>("players");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("runnable");

    // One seed at one count is 1 run. Seeds 4294967290 to 4294967295 are 6 seeds at two counts, 12
    // runs, ending on the largest 32-bit seed.
    QTest::newRow("one run") << 7u << 7u << std::vector<int>{3} << "1 run" << true;
    QTest::newRow("every 32-bit seed") << 4294967290u << 4294967295u << std::vector<int>{0, 4} << "12 runs" << true;
    QTest::newRow("reversed") << 9u << 8u << std::vector<int>{1} << "The first seed is above the last" << false;
    QTest::newRow("no player count") << 1u << 100u << std::vector<int>{} << "No player count" << false;
    // Seeds 0 to 400000 are 400001 seeds. At three counts that is 1200003 runs, past the limit of
    // 1000000.
    QTest::newRow("too many") << 0u << 400000u << std::vector<int>{1, 2, 3}
                              << "1200003 runs; a test holds at most 1000000" << false;
}

void TestSeedsPanelTest::requestsThatCannotRun() {
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(std::vector<int>, players);
    QFETCH(QString, shown);
    QFETCH(bool, runnable);

    PanelUnderTest harness;
    harness.ask(first, last, players);
    // The count and the run button follow the controls as they change, before anything runs.
    QCOMPARE(harness.control<QLabel>(QStringLiteral("runCount"))->text(), shown);
    QCOMPARE(harness.control<QPushButton>(QStringLiteral("runButton"))->isEnabled(), runnable);
}

void TestSeedsPanelTest::aChangedScriptIsPointedOut() {
    PanelUnderTest harness;
    harness.ask(1, 3, {1});
    QVERIFY(harness.runToTheEnd());
    auto* status = harness.control<QLabel>(QStringLiteral("status"));
    const QString finished = status->text();

    // Any other script text makes the finished results stale, and the status line says so.
    harness.panel().setScript("PLAYERS=3\r\n", QStringLiteral("fickle.TXT"));
    QVERIFY2(status->text().startsWith(QStringLiteral("The script has changed")), qPrintable(status->text()));
    harness.panel().setScript(FickleScript, QStringLiteral("fickle.TXT"));
    // Restoring the tested script brings back the exact status shown when the test finished.
    QCOMPARE(status->text(), finished);
}

QTEST_MAIN(TestSeedsPanelTest)
#include "TestSeedsPanelTest.moc"
