// Open Script, Open and Save through scripted dialogs on real files in a
// temporary folder.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DrawMap.h"
#include "ScratchMount.h"
#include "WindowHarness.h"
#include "files/LevelFileNames.h"

namespace {

// The Open row of dialogSettingsAndCancel expects this exact string; its first filter narrows the
// dialog to the game's LEVL names, and the later two widen it.
const QString LevelOpenFilter = QStringLiteral("Quenlor Level Files (LEVL*.DAT);;Level Files (*.DAT);;All files (*)");

// Builds short test files and pads expected level images, so a zero tail is easy to compare byte
// for byte.
QByteArray zeros(qsizetype count) { return QByteArray(count, '\0'); }

// The name Save suggests in `folder`: the game's next free LEVLnnnn.DAT.
QString suggestedIn(const QString& folder) {
    // Computes the expectation as the window should: every file in the folder, hidden and system
    // ones included, goes to files::nextFreeLevelName, and the name it returns is joined to the
    // folder.
    std::vector<std::string> names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        names.push_back(name.toStdString());
    return QDir(folder).filePath(QString::fromStdString(files::nextFreeLevelName(names)));
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogSettingsAndCancel_data();
    void dialogSettingsAndCancel();
    void saveDialogStartsAtTheLastFile();
    void openScript_data();
    void openScript();
    void openLevel_data();
    void openLevel();
    void openTakesTheLevelsOwnHeader();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void saveWritesThePair_data();
    void saveWritesThePair();
    void saveReplacesLongerFilesWhole();
    void saveWithoutHeader_data();
    void saveWithoutHeader();
    void saveFailureNamesTheFile_data();
    void saveFailureNamesTheFile();
    void fullDiskKeepsTheOldLevel();
    void unsavedLevelIsAskedAbout_data();
    void unsavedLevelIsAskedAbout();
    void savedLevelIsNotAskedAbout();
    void whatMadeALevelIsRememberedBesideIt();
};

// One row per command, giving the dialog kind, title, filter and starting place that a single
// click must request.
void FileCommandsTest::dialogSettingsAndCancel_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("startAt");
    // Open Script starts in the folder of the script in the editor.
    QTest::newRow("Open Script") << QByteArray("openScriptButton") << "open"
                                 << "Open"
                                 << "Random Map Scripts (*.TXT);;All files (*)" << QStringLiteral("@script");
    // The game's level folder does not exist here, so Open starts at home.
    QTest::newRow("Open") << QByteArray("openLevelButton") << "open"
                          << "Open" << LevelOpenFilter << QDir::homePath();
    // Save names the next free game name there.
    QTest::newRow("Save") << QByteArray("saveLevelButton") << "save"
                          << "Save"
                          << "Level Files (*.DAT);;All files (*)" << suggestedIn(QDir::homePath());
}

// Cancel leaves everything as it was and says nothing.
void FileCommandsTest::dialogSettingsAndCancel() {
    QFETCH(QByteArray, command);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, startAt);
    WindowHarness harness;
    harness.loadScript("PLAYERS=2\r\n");
    // Cleared after loadScript, so the count checked below holds only what the click itself asked
    // for.
    harness.dialogs.requests.clear();
    // A snapshot of level, script, shown map and caption; each is compared again after the click
    // to prove nothing moved.
    const std::string levelBefore = harness.level().level();
    const std::string scriptBefore = harness.script();
    const QImage shown = harness.shownMap();
    const QString caption = harness.window.windowTitle();

    // No path is passed, so the scripted dialog returns nothing and the command ends as a cancel.
    harness.click(command.constData());

    // Exactly one request: a cancel must not reopen the dialog or lead into a second one.
    QCOMPARE(harness.dialogs.requests.size(), std::size_t{1});
    const DialogRequest& request = harness.dialogs.requests.front();
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.title, title);
    QCOMPARE(request.filter, filter);
    // The Open Script row expects the harness's own folder, where the editor's script.txt lives.
    QCOMPARE(request.startAt, startAt == QStringLiteral("@script") ? harness.folder.path() : startAt);
    QVERIFY(harness.alerts.messages.isEmpty());
    QCOMPARE(harness.level().level(), levelBefore);
    QCOMPARE(harness.script(), scriptBefore);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'script.txt'"));
    QCOMPARE(harness.shownMap(), shown);
    QCOMPARE(harness.window.windowTitle(), caption);
}

// Save proposes the next free game name beside the level last opened,
// never the script's folder.
void FileCommandsTest::saveDialogStartsAtTheLastFile() {
    WindowHarness harness;
    // LEVL0003.DAT is opened, but LEVL0007.hdr beside it also takes a number, so the suggestion
    // below is LEVL0008.DAT, not LEVL0004.DAT.
    const QString level = harness.writeFile(QStringLiteral("LEVL0003.DAT"), zeros(10));
    harness.writeFile(QStringLiteral("LEVL0007.hdr"), zeros(10));
    harness.click("openLevelButton", level);
    // Loading a script after the open must not move where Save starts.
    harness.loadScript("PLAYERS=2\r\n");
    harness.click("saveLevelButton");
    QCOMPARE(harness.dialogs.requests.back().startAt, harness.path(QStringLiteral("LEVL0008.DAT")));
}

void FileCommandsTest::openScript_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("toldCut");
    // A 0 byte ends the script quietly at that point; 10000 bytes are kept whole; 12000 bytes are
    // cut to 10000, and only that row expects an alert.
    QTest::newRow("cut at the 0 byte") << QByteArray("AB\r\n\0C", 6) << QByteArray("AB\r\n") << false;
    QTest::newRow("empty file") << QByteArray() << QByteArray() << false;
    QTest::newRow("exactly 10000 bytes") << QByteArray(10000, 'A') << QByteArray(10000, 'A') << false;
    QTest::newRow("12000 bytes keep 10000") << QByteArray(12000, 'B') << QByteArray(10000, 'B') << true;
}

void FileCommandsTest::openScript() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    QFETCH(bool, toldCut);
    WindowHarness harness;
    const QString path = harness.writeFile(QStringLiteral("Islands.TXT"), file);
    harness.click("openScriptButton", path);
    QCOMPARE(bytesOf(harness.script()), expected);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'Islands.TXT'"));
    // The single alert for a cut must name both the 10000-byte limit and the file's path.
    QCOMPARE(harness.alerts.messages.size(), toldCut ? 1 : 0);
    if (toldCut) {
        QVERIFY(harness.alerts.messages.front().contains(QStringLiteral("10000")));
        QVERIFY(harness.alerts.messages.front().contains(path));
    }
}

void FileCommandsTest::openLevel_data() {
    QTest::addColumn<qsizetype>("size");
    // The sizes fall below, at and above level::ImageBytes, so padding, an exact fit and a dropped
    // tail are each tried.
    QTest::newRow("100 bytes, the rest 0") << qsizetype{100};
    QTest::newRow("a whole level") << static_cast<qsizetype>(level::ImageBytes);
    QTest::newRow("longer, the tail ignored") << qsizetype{200000};
}

void FileCommandsTest::openLevel() {
    QFETCH(qsizetype, size);
    WindowHarness harness;
    QByteArray file(size, '\0');
    // The pattern starts at 1 and keeps changing, so a zero-filled gap, a shift or a cut shows up;
    // the cast to char wraps each value into a byte.
    for (qsizetype i = 0; i < size; ++i) file[i] = static_cast<char>(i * 7 + 1);
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0005.DAT"), file));

    // For 100 bytes, 100 are kept and ImageBytes - 100 zeros follow; for a longer file, the min
    // keeps just the first ImageBytes bytes and drops the tail.
    const qsizetype kept = std::min(size, static_cast<qsizetype>(level::ImageBytes));
    QByteArray expected = file.left(kept) + zeros(static_cast<qsizetype>(level::ImageBytes) - kept);
    QCOMPARE(bytesOf(harness.level().level()), expected);
    QVERIFY(harness.mapShowsTheLevel());
    QVERIFY(harness.alerts.messages.isEmpty());
}

// Open brings the level's header file along when there is one, and leaves no
// stale header of an earlier generation when there is none.
void FileCommandsTest::openTakesTheLevelsOwnHeader() {
    WindowHarness harness;
    // A generation gives a full header, which the opens below must replace.
    harness.generate();
    QCOMPARE(harness.level().header().size(), level::HeaderBytes);

    // A pattern a generated header would not give, so the comparison below proves it was read from
    // the file.
    const QByteArray header = QByteArray(616, '\x07');
    harness.writeFile(QStringLiteral("LEVL0006.hdr"), header);
    // Clears the generated level on screen first, so the open below runs without stopping on it.
    harness.discardUnsavedLevel();
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0006.DAT"), zeros(50)));
    QCOMPARE(bytesOf(harness.level().header()), header);

    // LEVL0007 has no .hdr beside it, so the header must come back empty, not as LEVL0006's.
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0007.DAT"), zeros(50)));
    QVERIFY(harness.level().header().empty());
}

void FileCommandsTest::unreadableFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    // Each command is tried on a path that does not exist and on a folder of that name.
    QTest::newRow("Open, missing file") << QByteArray("openLevelButton") << "LEVL0404.DAT" << false;
    QTest::newRow("Open, a folder") << QByteArray("openLevelButton") << "LEVL0405.DAT" << true;
    QTest::newRow("Open Script, missing file") << QByteArray("openScriptButton") << "missing.TXT" << false;
    QTest::newRow("Open Script, a folder") << QByteArray("openScriptButton") << "folder.TXT" << true;
}

void FileCommandsTest::unreadableFileChangesNothing() {
    QFETCH(QByteArray, command);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    WindowHarness harness;
    harness.loadScript("PLAYERS=1\r\n");
    // Opening a level first gives a non-empty level and header, which the failed command must
    // leave untouched.
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray(300, '\x05')));
    const std::string levelBefore = harness.level().level();
    const std::string headerBefore = harness.level().header();
    const std::string scriptBefore = harness.script();
    const QImage shown = harness.shownMap();
    const QString path = harness.path(name);
    // Making the path a folder means the open fails on reading rather than on a missing name.
    if (isFolder) QVERIFY(QDir().mkdir(path));

    harness.click(command.constData(), path);

    QCOMPARE(harness.alerts.messages.size(), 1);
    QVERIFY2(harness.alerts.messages.front().contains(path), qPrintable(harness.alerts.messages.front()));
    QCOMPARE(harness.level().level(), levelBefore);
    QCOMPARE(harness.level().header(), headerBefore);
    QCOMPARE(harness.script(), scriptBefore);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'script.txt'"));
    QCOMPARE(harness.shownMap(), shown);
    // A folder made for the row still exists; a missing path must stay missing after the failed
    // open.
    QCOMPARE(QFileInfo::exists(path), isFolder);  // a missing file is never created
}

void FileCommandsTest::saveWritesThePair_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("headerName");
    // Rows map a typed name to the pair written: duel2 gains .DAT, my.map.DAT swaps only its last
    // extension for .hdr, and level.data keeps its extension and gains .hdr after it.
    QTest::newRow("game name") << "LEVL2099.DAT"
                               << "LEVL2099.DAT"
                               << "LEVL2099.hdr";
    // Without an extension the Open dialog's filters would hide it.
    QTest::newRow("no extension gets .DAT") << "duel2"
                                            << "duel2.DAT"
                                            << "duel2.hdr";
    QTest::newRow("dots in the name") << "my.map.DAT"
                                      << "my.map.DAT"
                                      << "my.map.hdr";
    QTest::newRow("long extension") << "level.data"
                                    << "level.data"
                                    << "level.data.hdr";
}

// The status line says so; a modal message would stop the designer at every save.
void FileCommandsTest::saveWritesThePair() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, headerName);
    WindowHarness harness;
    harness.loadScript("PLAYERS=3\r\n");
    harness.generate();
    harness.click("saveLevelButton", harness.path(typed));

    // On failure the status message is printed, which tells why the save was not quiet.
    QVERIFY2(harness.savedQuietly(), qPrintable(harness.statusMessage()));
    QVERIFY(harness.statusMessage().contains(name + QStringLiteral(" and ") + headerName));
    // The caption joins the script name, an em dash and the saved level name.
    QCOMPARE(harness.window.windowTitle(),
             QStringLiteral("script.txt \u2014 ") + name + QStringLiteral(" - Quenlor Random Map Generator"));
    QCOMPARE(WindowHarness::readFile(harness.path(name)), bytesOf(harness.level().level()));
    QCOMPARE(WindowHarness::readFile(harness.path(headerName)), bytesOf(harness.level().header()));
    // Only the script and the saved pair are visible in the folder afterwards.
    QCOMPARE(QDir(harness.folder.path()).entryList(QDir::Files).size(), 3);  // the script and the pair
}

void FileCommandsTest::saveReplacesLongerFilesWhole() {
    WindowHarness harness;
    harness.generate();
    // Both files are longer than what Save writes, so matching the whole contents proves each was
    // replaced, with no old tail left.
    harness.writeFile(QStringLiteral("LEVL0008.DAT"), QByteArray(300000, 'x'));
    harness.writeFile(QStringLiteral("LEVL0008.hdr"), QByteArray(1000, 'x'));
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0008.DAT")));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0008.DAT"))), bytesOf(harness.level().level()));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0008.hdr"))), bytesOf(harness.level().header()));
}

void FileCommandsTest::saveWithoutHeader_data() {
    QTest::addColumn<bool>("headerExists");
    QTest::newRow("existing header kept") << true;
    QTest::newRow("missing header created empty") << false;
}

// Before any generation there is no header to write.
void FileCommandsTest::saveWithoutHeader() {
    QFETCH(bool, headerExists);
    WindowHarness harness;
    const QByteArray oldHeader("keep me");
    if (headerExists) harness.writeFile(QStringLiteral("LEVL0009.hdr"), oldHeader);
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0009.DAT")));
    QVERIFY(harness.savedQuietly());
    // With no generation, the saved level is a blank image of 192137 zero bytes.
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0009.DAT"))), zeros(192137));
    QVERIFY(QFileInfo::exists(harness.path(QStringLiteral("LEVL0009.hdr"))));
    // An existing header is left as it was; a missing one is created with no bytes.
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0009.hdr"))),
             headerExists ? oldHeader : QByteArray());
}

void FileCommandsTest::saveFailureNamesTheFile_data() {
    QTest::addColumn<QString>("folderName");
    QTest::newRow("level path is a folder") << "LEVL0010.DAT";
    QTest::newRow("header path is a folder") << "LEVL0010.hdr";
}

// A path that cannot be replaced fails with the reason on a second line and
// leaves what is there untouched: the pair is saved whole or not at all, so
// no level appears beside a header that could not be saved.
void FileCommandsTest::saveFailureNamesTheFile() {
    // Either the level path or the header path is made a folder, so each half of the pair is made
    // to fail in turn.
    QFETCH(QString, folderName);
    WindowHarness harness;
    harness.generate();
    QVERIFY(QDir().mkdir(harness.path(folderName)));
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0010.DAT")));

    QCOMPARE(harness.alerts.messages.size(), 1);
    const QString message = harness.alerts.messages.front();
    // The message is "Error Saving!", then on the next line the failing path, ": " and the reason.
    QVERIFY2(message.startsWith(QStringLiteral("Error Saving!\n") + harness.path(folderName) + ": "),
             qPrintable(message));
    QVERIFY(QFileInfo(harness.path(folderName)).isDir());
    // Covers both rows: the level path stays a folder in the first, and in the second no level
    // file appears beside the header folder.
    QVERIFY(!QFileInfo(harness.path(QStringLiteral("LEVL0010.DAT"))).isFile());
}

// A small tmpfs stands in for a full disk: the new level does not fit beside
// the old one, and the old one must survive whole.
void FileCommandsTest::fullDiskKeepsTheOldLevel() {
    WindowHarness harness;
    const QString mountPoint = harness.path(QStringLiteral("mnt"));
    const ScratchMount disk(mountPoint, QStringLiteral("256k"));
    // When the mount cannot be made, why() gives the reason and the test is skipped rather than
    // failed.
    if (!disk.why().isEmpty()) QSKIP(qPrintable(disk.why()));

    const QString level = mountPoint + QStringLiteral("/LEVL0011.DAT");
    // The old level already takes 192137 of the mount's 262144 bytes.
    const QByteArray old(192137, 'o');
    QFile file(level);
    // Written with QFile, because the file goes under the mount, not straight in the harness
    // folder.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    harness.generate();
    harness.click("saveLevelButton", level);

    QCOMPARE(harness.alerts.messages.size(), 1);
    QVERIFY2(harness.alerts.messages.front().startsWith(QStringLiteral("Error Saving!\n") + level),
             qPrintable(harness.alerts.messages.front()));
    QCOMPARE(WindowHarness::readFile(level), old);
    // The pair's lock file stays beside it, empty, for the next writer.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral(".LEVL0011.DAT.lock"), QStringLiteral("LEVL0011.DAT")}));
}

void FileCommandsTest::unsavedLevelIsAskedAbout_data() {
    QTest::addColumn<QString>("by");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    // The answers go through the data table as int and are cast back to Alerts::UnsavedEdits in
    // the test.
    const int save = static_cast<int>(Alerts::UnsavedEdits::Save);
    const int discard = static_cast<int>(Alerts::UnsavedEdits::Discard);
    const int cancel = static_cast<int>(Alerts::UnsavedEdits::Cancel);
    // Each of the four actions is crossed with each answer, 12 rows in all; only Cancel stops the
    // action.
    for (const QString& by : {QStringLiteral("opening a level"), QStringLiteral("dropping a level"),
                              QStringLiteral("a new run"), QStringLiteral("quitting")}) {
        QTest::addRow("%s, Save", qPrintable(by)) << by << save << true;
        QTest::addRow("%s, Discard", qPrintable(by)) << by << discard << true;
        QTest::addRow("%s, Cancel", qPrintable(by)) << by << cancel << false;
    }
}

// A generated level exists nowhere else until it is saved: what would lose
// it asks first, and Save saves it before going on.
void FileCommandsTest::unsavedLevelIsAskedAbout() {
    QFETCH(QString, by);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    WindowHarness harness({}, true);
    harness.generate();
    const std::string generated = harness.level().level();
    const QString other = harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray(100, '\x04'));
    const QString saved = harness.path(QStringLiteral("LEVL0002.DAT"));
    // Queues the answer to the question; Save also needs a path from the dialog, so the level goes
    // to LEVL0002.DAT.
    harness.alerts.unsavedAnswers.push_back(static_cast<Alerts::UnsavedEdits>(answer));
    if (answer == static_cast<int>(Alerts::UnsavedEdits::Save)) harness.dialogs.answers.push_back(saved);

    // The spy is made before F5 is pressed, so the finished signal of the new run cannot be
    // missed.
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    if (by == QStringLiteral("opening a level")) {
        harness.click("openLevelButton", other);
    } else if (by == QStringLiteral("dropping a level")) {
        harness.window.openFile(other);
    } else if (by == QStringLiteral("a new run")) {
        QTest::keyClick(&harness.window, Qt::Key_F5);
        // A cancelled run never starts, so waiting is done only when the run goes on; otherwise
        // the wait would time out.
        if (goesOn) QVERIFY(finished.wait());
    } else {
        // close() must return false when the question is cancelled, and true otherwise.
        QCOMPARE(harness.window.close(), goesOn);
    }
    // A drop is asked about in the same words as an open, so that row expects "opening a level".
    const QString losing = by == QStringLiteral("dropping a level") ? QStringLiteral("opening a level") : by;
    QCOMPARE(harness.alerts.questions,
             QStringList{QStringLiteral("The level on screen was generated and has not been saved: ") + losing +
                         QStringLiteral(" loses it.\nSave it first?")});
    if (answer == static_cast<int>(Alerts::UnsavedEdits::Save))
        QCOMPARE(WindowHarness::readFile(saved), bytesOf(generated));
    if (by == QStringLiteral("quitting")) QCOMPARE(harness.window.isVisible(), !goesOn);
    // For the two level actions, the level on screen differs from the generated one exactly when
    // the action went on.
    if (by.contains(QStringLiteral("level"))) QCOMPARE(harness.level().level() != generated, goesOn);
    if (!goesOn) QCOMPARE(harness.level().level(), generated);
}

// Saved, or opened from a file, a level is not lost by replacing it; Live runs never ask.
void FileCommandsTest::savedLevelIsNotAskedAbout() {
    WindowHarness harness({}, true);
    harness.generate();
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0003.DAT")));
    harness.generate();
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0004.DAT")));
    // Opening LEVL0003 replaces a level just saved as LEVL0004, and the generation after it
    // replaces a level opened from a file.
    harness.click("openLevelButton", harness.path(QStringLiteral("LEVL0003.DAT")));
    harness.generate();
    QSignalSpy finished(&harness.window, &MainWindow::generationFinished);
    // Turning Live on starts a run that replaces the generated, unsaved level on screen, and it
    // must not ask.
    harness.toggle("liveBox");
    QVERIFY(finished.wait());
    harness.editor()->moveCursor(QTextCursor::End);
    // Typing in the editor while Live is on starts another run, which is awaited below; no
    // question may appear at any point.
    QTest::keyClicks(harness.editor(), QStringLiteral("// "));
    QVERIFY(finished.wait());
    QVERIFY(harness.alerts.questions.isEmpty());
}

// Not in the level's bytes: the game's format has no room for it.
void FileCommandsTest::whatMadeALevelIsRememberedBesideIt() {
    // Both harnesses share one settings file, so the second sees what the first recorded about the
    // level.
    QTemporaryDir scratch;
    const QString settingsFile = scratch.filePath(QStringLiteral("settings.ini"));
    QString level, script;
    {
        WindowHarness first(settingsFile);
        script = first.writeFile(QStringLiteral("duel.TXT"), "STATS=ON\r\nISLAND=2,0,20,200,10,10,117,117\r\n");
        first.click("openScriptButton", script);
        QTest::mouseClick(first.button("playersButton"), Qt::LeftButton);
        QTest::mouseClick(first.button("playersButton"), Qt::LeftButton);
        first.typeSeed(QStringLiteral("4711"));
        first.generate();
        level = first.path(QStringLiteral("LEVL0001.DAT"));
        first.click("saveLevelButton", level);
        const QByteArray saved = WindowHarness::readFile(level);
        QCOMPARE(saved, bytesOf(first.level().level()));
        // The saved bytes equal the level and do not carry the script's name, so the origin must
        // come from somewhere other than the file.
        QVERIFY(!saved.contains("duel.TXT"));

        WindowHarness second(settingsFile);
        second.click("openLevelButton", level);
        QCOMPARE(second.control<QLineEdit>("seedBox")->text(), QStringLiteral("4711"));
        const QString summary = second.control<QLabel>("levelSummary")->text();
        QVERIFY2(summary.contains(QStringLiteral("Seed: 4711, players 2, script duel.TXT")), qPrintable(summary));
        // The origin holds the seed, the player count and the script's full path.
        QCOMPARE(second.level().origin(), std::optional(LevelOrigin{4711, 2, script}));

        // Other bytes under the same name are another level.
        QByteArray other = saved;
        // Flipping the low bit of the first byte gives different contents under the same name.
        other[0] = static_cast<char>(other[0] ^ 1);
        QFile file(level);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(other) == other.size());
        file.close();
        second.click("openLevelButton", level);
        // With no origin for these bytes, the seed box shows an em dash and origin() is empty.
        QCOMPARE(second.control<QLineEdit>("seedBox")->text(), QStringLiteral("\u2014"));
        QCOMPARE(second.level().origin(), std::nullopt);
    }
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
