// The seed box, Keep seed and Live mode: the seed of the level on screen is
// shown and can be run again; Live mode regenerates after each pause in
// editing with that seed, replacing a run still going.

#include <QClipboard>
#include <QToolBar>

#include "DefaultScript.h"
#include "Generator.h"
#include "WindowHarness.h"

namespace {

// Runs the script in a Generator of its own, outside the window, with a fixed seed and player
// count. Tests compare the window's level with this result, so a match shows the window used
// exactly that script, seed and player count.
GenerationResult expected(const std::string& script, std::uint8_t players, std::uint32_t seed) {
    Generator generator;
    return generator.generateMap(script, players, RunOptions::withSeed(seed));
}

QLineEdit* seedBox(WindowHarness& harness) { return harness.control<QLineEdit>("seedBox"); }

// QString::toUInt sets ok to false for an empty box, for text that is not a number and for a value
// past 4294967295. qFatal then ends the whole test run, not just the current test.
std::uint32_t shownSeed(WindowHarness& harness) {
    bool ok = false;
    const auto seed = seedBox(harness)->text().toUInt(&ok);
    if (!ok) qFatal("the seed box holds no seed");
    return seed;
}

// Toggles once, so Live must start off. A failing QVERIFY here returns only from this helper, so
// the calling test carries on.
void turnLiveOn(WindowHarness& harness) {
    harness.toggle("liveBox");
    QVERIFY(harness.control<QCheckBox>("liveBox")->isChecked());
}

}  // namespace

class SeedAndLiveTest : public QObject {
    Q_OBJECT

private slots:
    void seedBoxShowsTheSeedOfTheLevelOnScreen();
    void keepSeed_data();
    void keepSeed();
    void seedCanBeCopied();
    void enterInTheSeedBoxGenerates();
    void lfScriptGivesTheSameLevelAsItsCrLfTwin();
    void liveRegeneratesWithTheKeptSeed();
    void liveWaitsForAPauseInTyping();
    void liveReplacesARunStillGoing();
    void liveRunsLeaveTheCursorAndMakeNoSound();
    void liveModeIsRemembered();
};

// The box is empty before any run. After a run it shows the seed stored with the level, and that
// seed rebuilds the same bytes.
void SeedAndLiveTest::seedBoxShowsTheSeedOfTheLevelOnScreen() {
    WindowHarness harness;
    QCOMPARE(seedBox(harness)->text(), QString());
    harness.generate();
    const std::uint32_t seed = shownSeed(harness);
    QCOMPARE(harness.level().origin()->seed, seed);
    QCOMPARE(harness.level().level(), expected(defaultScript(), 0, seed).level);

    harness.discardUnsavedLevel();
    // The level now comes from a file rather than from a run. It has no origin and so no seed to
    // show, and the box shows a mark instead of a number.
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray(100, '\x01')));
    QCOMPARE(seedBox(harness)->text(), QStringLiteral("\u2014"));
    QVERIFY(!harness.level().origin());
}

// Each row says whether Keep seed is on, what is typed, and which of "new", "same" or "typed" the
// second seed must be. 4294967296 is one past the largest 32-bit value, so like "abc" it is not
// read as a seed.
void SeedAndLiveTest::keepSeed_data() {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("typed");  // typed into the box before the second Generate; empty for nothing
    QTest::addColumn<QString>("outcome");
    QTest::newRow("off: a new seed each time") << false << QString() << "new";
    QTest::newRow("on: the same seed and bytes again") << true << QString() << "same";
    QTest::newRow("a typed seed is used") << false << QStringLiteral("4000000000") << "typed";
    QTest::newRow("a seed past 32 bits is not one") << false << QStringLiteral("4294967296") << "new";
    QTest::newRow("no number is not one") << false << QStringLiteral("abc") << "new";
}

// Typing in the box turns Keep seed on: a typed seed is meant to be used.
void SeedAndLiveTest::keepSeed() {
    QFETCH(bool, keep);
    QFETCH(QString, typed);
    QFETCH(QString, outcome);
    WindowHarness harness;
    harness.typeScript(QStringLiteral("STATS=ON\nISLAND=4,0,20,200,10,10,117,117"));
    harness.generate();
    const std::uint32_t first = shownSeed(harness);
    const std::string firstLevel = harness.level().level();
    if (keep) harness.toggle("keepSeedBox");
    if (!typed.isEmpty()) harness.typeSeed(typed);
    // Any typing turns Keep seed on, even text that is no seed. The "abc" row expects the box
    // checked, yet a new seed is drawn.
    QCOMPARE(harness.control<QCheckBox>("keepSeedBox")->isChecked(), keep || !typed.isEmpty());
    QTest::qWait(2);  // the clock moves on
    harness.generate();

    const std::uint32_t second = shownSeed(harness);
    // Whatever the row, the level must match the seed now shown, so the box never shows a seed
    // other than the one used.
    QCOMPARE(harness.level().level(), expected(harness.script(), 0, second).level);
    if (outcome == QStringLiteral("same")) {
        QCOMPARE(second, first);
        QCOMPARE(harness.level().level(), firstLevel);
    } else if (outcome == QStringLiteral("typed")) {
        QCOMPARE(QString::number(second), typed);
    } else {
        // This branch covers the "off" row and the two rows whose typed text is not a seed.
        QVERIFY(second != first);
    }
}

void SeedAndLiveTest::seedCanBeCopied() {
    WindowHarness harness;
    harness.generate();
    auto* bar = harness.control<QToolBar>("toolBar");
    // The test clicks the action's widget on the tool bar rather than triggering the action, so
    // the button must actually be on the bar.
    QTest::mouseClick(bar->widgetForAction(harness.action("copySeedAction")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(shownSeed(harness)));
}

// A seed typed is a seed to see: Enter runs it.
void SeedAndLiveTest::enterInTheSeedBoxGenerates() {
    WindowHarness harness;
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    // F6 is expected to move the focus into the seed box.
    QTest::keyClick(&harness.window, Qt::Key_F6);
    QVERIFY(seedBox(harness)->hasFocus());
    QTest::keyClicks(seedBox(harness), QStringLiteral("31337"));
    QTest::keyClick(seedBox(harness), Qt::Key_Return);
    QVERIFY(finished.wait());
    QCOMPARE(shownSeed(harness), 31337u);
    // Typing the seed turned Keep seed on, as in keepSeed.
    QVERIFY(harness.control<QCheckBox>("keepSeedBox")->isChecked());
    QCOMPARE(harness.level().level(), expected(harness.script(), 0, 31337).level);
}

void SeedAndLiveTest::lfScriptGivesTheSameLevelAsItsCrLfTwin() {
    WindowHarness harness;
    const QByteArray lf = "// two islands\nSTATS=ON\nISLAND=2,0,20,200,10,10,117,117\nTREES=5,0,0,127,127\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    // The seed is typed first, so Keep seed is on and both runs use 99.
    harness.typeSeed(QStringLiteral("99"));

    harness.click("openScriptButton", harness.writeFile(QStringLiteral("lf.TXT"), lf));
    harness.generate();
    const std::string fromLf = harness.level().level();
    harness.click("openScriptButton", harness.writeFile(QStringLiteral("crlf.TXT"), crlf));
    harness.generate();

    QCOMPARE(harness.level().level(), fromLf);
    const GenerationResult twin = expected(crlf.toStdString(), 0, 99);
    QCOMPARE(harness.level().level(), twin.level);
    // Some land is required, so the two levels do not agree merely by both being empty.
    QVERIFY(twin.statistics.land > 0);
}

void SeedAndLiveTest::liveRegeneratesWithTheKeptSeed() {
    WindowHarness harness;
    turnLiveOn(harness);
    // The seed is typed before the script, so every Live run that follows uses 2024.
    harness.typeSeed(QStringLiteral("2024"));
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.typeScript(QStringLiteral("STATS=ON\nISLAND=3,0,25,300,10,10,117,117\nSMOOTH=1"));
    QVERIFY(finished.wait());
    QCOMPARE(harness.level().level(), expected(harness.script(), 0, 2024).level);

    // One edit: the same seed gives the same islands, smoothed twice.
    QTest::keyClick(harness.editor(), Qt::Key_Backspace);
    // Backspace removed the 1 of SMOOTH=1, leaving the cursor at the end of the script.
    QTest::keyClicks(harness.editor(), QStringLiteral("2"));
    QVERIFY(finished.wait());
    // The script comes back with CRLF line ends, whatever was typed.
    QCOMPARE(harness.script(), std::string("STATS=ON\r\nISLAND=3,0,25,300,10,10,117,117\r\nSMOOTH=2"));
    QCOMPARE(harness.level().level(), expected(harness.script(), 0, 2024).level);
    QCOMPARE(shownSeed(harness), 2024u);

    // A change of the player count regenerates too.
    QTest::mouseClick(harness.button("playersButton"), Qt::LeftButton);
    QVERIFY(finished.wait());
    // The one click moves the count from ? (0) to 1.
    QCOMPARE(harness.level().level(), expected(harness.script(), 1, 2024).level);
}

void SeedAndLiveTest::liveWaitsForAPauseInTyping() {
    WindowHarness harness;
    turnLiveOn(harness);
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.editor()->moveCursor(QTextCursor::End);
    // Each of the five chunks follows the last after 50 ms, a pause too short for Live mode to
    // start a run.
    for (const char* text : {"//", " a", " comment", " typed", " fast"}) {
        QTest::keyClicks(harness.editor(), QString::fromLatin1(text));
        QTest::qWait(50);
    }
    QVERIFY(finished.wait());
    // Waits long enough for a second run to report if the pause had been missed, then expects a
    // single one.
    QTest::qWait(600);
    QCOMPARE(finished.size(), 1);
}

// The costly line runs for many seconds; the next edit stops it, and only the
// run of the edited script reports.
void SeedAndLiveTest::liveReplacesARunStillGoing() {
    WindowHarness harness;
    turnLiveOn(harness);
    harness.typeSeed(QStringLiteral("7"));
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.typeScript(QStringLiteral("ISLAND=32767,3,127,5,0,0,127,127"));
    // The generate button is disabled while a run goes on. This first waits for the costly run to
    // start, then checks it is still running 200 ms later.
    QTRY_VERIFY(!harness.button("generateButton")->isEnabled());
    QTest::qWait(200);
    QVERIFY(!harness.button("generateButton")->isEnabled());  // still running

    harness.typeScript(QStringLiteral("STATS=ON\nISLAND=2,0,20,200,10,10,117,117"));
    QVERIFY(finished.wait(10000));
    // Only one report arrives: the stopped run sent none.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Script Processing OK"));
    QCOMPARE(harness.level().level(), expected(harness.script(), 0, 7).level);
}

// The designer is typing: a failing line is marked, but the cursor stays and
// no beep sounds after each pause.
void SeedAndLiveTest::liveRunsLeaveTheCursorAndMakeNoSound() {
    WindowHarness harness;
    turnLiveOn(harness);
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    harness.typeScript(QStringLiteral("PLAYERS=2\nSMOOTH=Q\nSTATS=O"));
    QVERIFY(finished.wait());
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Error on Line 2 - SMOOTH=Q"));
    QCOMPARE(harness.editor()->failedLine(), 2);
    QCOMPARE(harness.editor()->cursorLine(), 3);
    QTest::keyClicks(harness.editor(), QStringLiteral("N"));
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\nSMOOTH=Q\r\nSTATS=ON"));
    QCOMPARE(harness.alerts.beeps, 0);
}

void SeedAndLiveTest::liveModeIsRemembered() {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("settings.ini"));
    {
        // The first window lives only in this block, so it is destroyed before the second reads
        // the same settings file.
        WindowHarness first(file);
        QVERIFY(!first.control<QCheckBox>("liveBox")->isChecked());  // off until turned on
        turnLiveOn(first);
    }
    WindowHarness second(file);
    QVERIFY(second.control<QCheckBox>("liveBox")->isChecked());
}

// The moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SeedAndLiveTest)
#include "SeedAndLiveTest.moc"
