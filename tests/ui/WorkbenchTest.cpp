// What a designer expects of a window kept open all day: keyboard shortcuts,
// an opened level's own statistics, a question before saving an unfinished
// level, recent files and folders remembered, and files dropped (on the
// editor too) or named on the command line.

#include <QCommandLineParser>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QMimeData>

#include "CommandLine.h"
#include "DefaultScript.h"
#include "WindowHarness.h"
#include "analysis/LevelFigures.h"

namespace {

// Two players, each with a site on one solid rectangle of land.
const QByteArray SmallScript =
    "STATS=ON\r\nPLAYERS=2\r\nISLAND=1,2,80,200,20,20,110,110\r\nRSITE=0,3,8,30,30,50,50\r\n"
    "RSITE=1,3,8,70,70,95,95\r\n";

// Emits aboutToShow, as opening the menu would, so anything that fills the entries on display runs
// before they are read. Only enabled actions that are not separators count, so an empty list means
// nothing is remembered.
QStringList recentEntries(WindowHarness& harness) {
    auto* menu = harness.control<QMenu>("recentMenu");
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) entries << action->text();
    return entries;
}

// Drops a file where `target` would take it: the window, or the editor's
// text (its viewport).
void drop(QWidget* target, const QString& path) {
    // The mime data lives on the stack. Each sendEvent below delivers its event before it returns,
    // so the data outlives every event that points at it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    // Enter, move and drop are sent in the order a real drag delivers them. A failed QVERIFY
    // returns from this helper, so no drop follows a refused enter.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the test
// of the same name, which reads each column with QFETCH.
class WorkbenchTest : public QObject {
    Q_OBJECT

private slots:
    void shortcuts_data();
    void shortcuts();
    void openedLevelShowsItsOwnStatistics();
    void savingAnUnfinishedLevelAsksFirst_data();
    void savingAnUnfinishedLevelAsksFirst();
    void recentFilesAndFoldersAreRemembered();
    void firstOpenScriptStartsInTheExamples();
    void panelsAreLaidOutAsTheyWereLeft();
    void droppedFilesOpen_data();
    void droppedFilesOpen();
    void commandLineOpensFiles();
};

// Each row names the keys and the one dialog request they should cause. The F5 row leaves kind,
// title and filter empty, and shortcuts() takes that as no dialog and a finished generation
// instead.
void WorkbenchTest::shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("kind");  // of the dialog asked for, empty for none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Ctrl+O opens a level") << QKeySequence(Qt::CTRL | Qt::Key_O) << "open"
                                          << "Open"
                                          << "Quenlor Level Files (LEVL*.DAT);;Level Files (*.DAT);;All files (*)";
    QTest::newRow("Ctrl+Shift+O opens a script") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << "open"
                                                 << "Open"
                                                 << "Random Map Scripts (*.TXT);;All files (*)";
    QTest::newRow("Ctrl+S saves the level") << QKeySequence(Qt::CTRL | Qt::Key_S) << "save"
                                            << "Save"
                                            << "Level Files (*.DAT);;All files (*)";
    QTest::newRow("Ctrl+Shift+S saves the script") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "save"
                                                   << "Save Script"
                                                   << "Random Map Scripts (*.TXT);;All files (*)";
    QTest::newRow("Ctrl+Alt+S saves the script as") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S) << "save"
                                                    << "Save Script"
                                                    << "Random Map Scripts (*.TXT);;All files (*)";
    QTest::newRow("F5 generates") << QKeySequence(Qt::Key_F5) << QString() << QString() << QString();
}

// From the editor, where a designer's hands are.
void WorkbenchTest::shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    WindowHarness harness;
    harness.editor()->setFocus();
    // The spy exists before the keys are sent, so a generation that ends at once is still counted.
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    QTest::keySequence(harness.editor(), keys);
    // An empty kind means the keys started a run. QSignalSpy::wait uses its default timeout, and
    // no dialog may have been asked for.
    if (kind.isEmpty()) {
        QVERIFY(finished.wait());
        QVERIFY(harness.dialogs.requests.empty());
        return;
    }
    // No answer is queued, so the scripted dialog returns an empty path, read as Cancel, and
    // nothing is opened or saved.
    QCOMPARE(harness.dialogs.requests.size(), std::size_t{1});
    QCOMPARE(harness.dialogs.requests.front().kind, kind);
    QCOMPARE(harness.dialogs.requests.front().title, title);
    QCOMPARE(harness.dialogs.requests.front().filter, filter);
}

// The report box and the seed box no longer speak of the last run: the seed
// is the one this window saved the level with.
void WorkbenchTest::openedLevelShowsItsOwnStatistics() {
    WindowHarness harness;
    harness.editor()->setPlainText(QString::fromLatin1(SmallScript));
    harness.generate();
    const QString firstSeed = harness.control<QLineEdit>("seedBox")->text();
    // The report is taken from the level document with CRLF turned into LF, to match the text the
    // report box is later compared against.
    const QString firstReport = QString::fromLatin1(harness.level().statsText()).replace("\r\n", "\n");
    const QString saved = harness.path(QStringLiteral("LEVL0001.DAT"));
    harness.click("saveLevelButton", saved);
    // A second, different run changes the report and seed boxes, so finding the first values again
    // after opening can only come from the saved file.
    harness.editor()->setPlainText(QStringLiteral("STATS=ON\nISLAND=1,2,40,300,30,30,90,90\nTREES=9,0,0,127,127"));
    harness.generate();

    // The second level was never saved, so opening asks about it. Without this queued Discard,
    // RecordingAlerts would answer Cancel.
    harness.discardUnsavedLevel();
    harness.click("openLevelButton", saved);
    QCOMPARE(harness.control<QPlainTextEdit>("runReport")->toPlainText(), firstReport);
    QCOMPARE(harness.control<QLineEdit>("seedBox")->text(), firstSeed);
    QVERIFY(harness.control<QLabel>("resultLine")->isHidden());
    // The summary is checked against figures computed from the level just opened, here player 1's
    // site coordinates.
    const analysis::LevelFigures contents = analysis::figuresOfLevel(harness.level().level());
    QVERIFY(harness.control<QLabel>("levelSummary")
                ->text()
                .contains(QStringLiteral("player 1 at %1,%2").arg(contents.sites.at(1).x).arg(contents.sites.at(1).y)));
}

// stopped selects a run interrupted with Escape. asked is whether one question should appear on
// saving, and answer is the confirm reply queued for it.
void WorkbenchTest::savingAnUnfinishedLevelAsksFirst_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answer");
    QTest::newRow("failed, yes") << QByteArray("PLAYERS=Q\r\n") << false << true << true;
    QTest::newRow("failed, no") << QByteArray("PLAYERS=Q\r\n") << false << true << false;
    QTest::newRow("succeeded") << SmallScript << false << false << false;
    // A stopped run leaves the level before it on screen, finished and whole.
    QTest::newRow("stopped after a success")
        << QByteArray("ISLAND=32767,3,127,5,0,0,127,127\r\n") << true << false << false;
}

void WorkbenchTest::savingAnUnfinishedLevelAsksFirst() {
    QFETCH(QByteArray, script);
    QFETCH(bool, stopped);
    QFETCH(bool, asked);
    QFETCH(bool, answer);
    WindowHarness harness;
    // The stopped branch first generates from the editor's initial text, so a finished level is on
    // screen. It then starts the row's script, waits 200 ms, presses Escape and waits for
    // generationFinished.
    if (stopped) {
        harness.generate();
        harness.loadScript(script);
        QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
        QTest::mouseClick(harness.button("generateButton"), Qt::LeftButton);
        QTest::qWait(200);
        QTest::keyClick(&harness.window, Qt::Key_Escape);
        QVERIFY(finished.wait());
    } else {
        harness.loadScript(script);
        harness.generate();
    }
    // The answer is queued even when no question is expected; an unused entry just stays in the
    // deque.
    harness.alerts.confirmAnswers.push_back(answer);
    const QString level = harness.path(QStringLiteral("LEVL0002.DAT"));
    harness.click("saveLevelButton", level);

    QCOMPARE(harness.alerts.questions.size(), asked ? 1 : 0);
    // The file should exist only if no question was asked or the answer was yes. For example,
    // "failed, no" has asked true and answer false, so written is false and the file must be
    // absent.
    const bool written = !asked || answer;
    QCOMPARE(QFileInfo::exists(level), written);
    if (written) QCOMPARE(WindowHarness::readFile(level), bytesOf(harness.level().level()));
}

void WorkbenchTest::recentFilesAndFoldersAreRemembered() {
    // Both windows below share one settings file in a scratch folder, so the second sees what the
    // first recorded. The second is made while the first still exists.
    QTemporaryDir scratch;
    const QString settingsFile = scratch.filePath(QStringLiteral("settings.ini"));
    QString script, level, levelFolder;
    {
        WindowHarness first(settingsFile);
        script = first.writeFile(QStringLiteral("islands.TXT"), SmallScript);
        first.click("openScriptButton", script);
        // The level file is 100 zero bytes.
        level = first.writeFile(QStringLiteral("LEVL0003.DAT"), QByteArray(100, '\0'));
        first.click("openLevelButton", level);
        // Entries are listed in the order the files were opened: the script, then the level.
        QCOMPARE(recentEntries(first), (QStringList{QStringLiteral("islands.TXT"), QStringLiteral("LEVL0003.DAT")}));

        WindowHarness second(settingsFile);
        QCOMPARE(recentEntries(second), recentEntries(first));
        second.click("openScriptButton");
        // Open dialogs start in the folder the files came from. The save dialog is expected to
        // propose LEVL0004.DAT beside the opened LEVL0003.DAT.
        QCOMPARE(second.dialogs.requests.back().startAt, first.folder.path());
        second.click("openLevelButton");
        QCOMPARE(second.dialogs.requests.back().startAt, first.folder.path());
        second.click("saveLevelButton");
        QCOMPARE(second.dialogs.requests.back().startAt, first.path(QStringLiteral("LEVL0004.DAT")));

        // An entry opens its file.
        auto* menu = second.control<QMenu>("recentMenu");
        emit menu->aboutToShow();
        // Triggering the matching action must load that script into the editor, as the comparison
        // after it checks.
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("islands.TXT")) action->trigger();
        QCOMPARE(second.script(), SmallScript.toStdString());
    }
    // This harness has its own empty settings file, so nothing is recent. The open dialog falls
    // back to the program's folder, which assumes no examples folder sits beside it;
    // firstOpenScriptStartsInTheExamples removes the one it makes.
    WindowHarness fresh;
    QVERIFY(recentEntries(fresh).isEmpty());
    fresh.click("openScriptButton");
    QCOMPARE(fresh.dialogs.requests.back().startAt, QCoreApplication::applicationDirPath());
}

// Beside the program, as they are installed on Windows.
void WorkbenchTest::firstOpenScriptStartsInTheExamples() {
    // An examples folder holding one empty script is created beside the test program, then removed
    // after the check.
    const QString examples = QCoreApplication::applicationDirPath() + QStringLiteral("/examples");
    QVERIFY(QDir().mkpath(examples));
    QFile script(examples + QStringLiteral("/archipelago.txt"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.close();
    WindowHarness harness;
    harness.click("openScriptButton");
    QCOMPARE(harness.dialogs.requests.back().startAt, examples);
    QVERIFY(QDir(examples).removeRecursively());
}

// The panels are where the designer left them, shown or hidden.
void WorkbenchTest::panelsAreLaidOutAsTheyWereLeft() {
    // The first window hides the problems panel and moves the level panel, then closes. close()
    // must return true before a second window reads the same settings file.
    QTemporaryDir scratch;
    const QString settingsFile = scratch.filePath(QStringLiteral("settings.ini"));
    {
        WindowHarness first(settingsFile);
        auto* problems = first.control<QDockWidget>("problemsDock");
        auto* level = first.control<QDockWidget>("levelDock");
        QCOMPARE(first.window.dockWidgetArea(level), Qt::LeftDockWidgetArea);
        QVERIFY(problems->isVisible());
        problems->toggleViewAction()->trigger();
        QVERIFY(!problems->isVisible());
        first.window.addDockWidget(Qt::BottomDockWidgetArea, level);  // as a drag of its title bar does
        QVERIFY(first.window.close());
    }
    WindowHarness second(settingsFile);
    QVERIFY(!second.control<QDockWidget>("problemsDock")->isVisible());
    QCOMPARE(second.window.dockWidgetArea(second.control<QDockWidget>("levelDock")), Qt::BottomDockWidgetArea);
    // The script panel was left alone, so it should still be shown in the second window.
    QVERIFY(second.control<QDockWidget>("scriptDock")->isVisible());
}

// Each row names one drop target, and droppedFilesOpen() picks the widget from it.
void WorkbenchTest::droppedFilesOpen_data() {
    QTest::addColumn<QString>("on");
    QTest::newRow("on the window") << QStringLiteral("window");
    QTest::newRow("on the editor") << QStringLiteral("editor");
    QTest::newRow("on the map") << QStringLiteral("map");
}

// Wherever a file lands, it is opened: on the editor it is not pasted as
// its file:// name.
void WorkbenchTest::droppedFilesOpen() {
    QFETCH(QString, on);
    WindowHarness harness;
    // The editor and map are scroll areas, whose drag and drop events arrive on their viewports,
    // so those widgets are the targets there.
    QWidget* target = on == QStringLiteral("editor") ? harness.editor()->viewport()
                      : on == QStringLiteral("map")  ? static_cast<QWidget*>(harness.map()->viewport())
                                                     : static_cast<QWidget*>(&harness.window);
    drop(target, harness.writeFile(QStringLiteral("dropped.txt"), SmallScript));
    QCOMPARE(harness.script(), SmallScript.toStdString());
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'dropped.txt'"));

    // A level image of level::ImageBytes bytes with a nonzero first byte. Dropping it must replace
    // the level and leave the script as it was.
    QByteArray level(static_cast<qsizetype>(level::ImageBytes), '\0');
    level[0] = 5;
    drop(target, harness.writeFile(QStringLiteral("LEVL0004.DAT"), level));
    QCOMPARE(bytesOf(harness.level().level()), level);
    QCOMPARE(harness.script(), SmallScript.toStdString());

    // A script over unsaved edits is asked about; Cancel keeps them.
    harness.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(harness.editor(), QStringLiteral("SMOOTH=1"));
    const std::string edited = harness.script();
    drop(target, harness.writeFile(QStringLiteral("other.txt"), "PLAYERS=3\r\n"));
    QCOMPARE(harness.alerts.questions.size(), 1);
    QCOMPARE(harness.script(), edited);
}

// As main() does with quenlor-rmg FILE...: each file named opens.
void WorkbenchTest::commandLineOpensFiles() {
    WindowHarness harness;
    const QString script = harness.writeFile(QStringLiteral("cli.TXT"), SmallScript);
    const QString level = harness.writeFile(QStringLiteral("LEVL0005.DAT"), QByteArray(50, '\x02'));
    // The parser is set up as the program's own command line and given a program name plus two
    // files. Each positional argument is then opened in order, script first.
    QCommandLineParser parser;
    setUpCommandLine(parser);
    QVERIFY(parser.parse({QStringLiteral("quenlor-rmg"), script, level}));
    for (const QString& file : parser.positionalArguments()) harness.window.openFile(file);
    QCOMPARE(harness.script(), SmallScript.toStdString());
    // Only the first 50 bytes are compared, as many as the level file held.
    QCOMPARE(bytesOf(harness.level().level()).left(50), QByteArray(50, '\x02'));
    // Opening a level from the command line leaves the seed box showing a dash rather than a seed.
    QCOMPARE(harness.control<QLineEdit>("seedBox")->text(), QStringLiteral("\u2014"));
}

// QTEST_MAIN makes the application object and runs every test slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WorkbenchTest)
#include "WorkbenchTest.moc"
