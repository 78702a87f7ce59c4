// The window on files that are not what they seem: it never opens a FIFO or
// a device, reads no more of a file than a level, header or script can hold,
// and saves the level pair exactly as quenlor-rmg-cli does, case for case:
// both files or neither, modes kept, links written through, odd targets
// refused with the reason.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <vector>

#include "RerunAsNobody.h"
#include "WindowHarness.h"

namespace {

const QString Level = QStringLiteral("LEVL0001.DAT");
const QString Header = QStringLiteral("LEVL0001.hdr");

// Stops the whole run with qFatal if the file cannot be opened or is written short, so no case
// goes on with a half-made layout.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write test file");
}

// The FIFO gets mode 0644. Since no process ever opens its write end, any reader that opens it
// without care would block.
void makeFifo(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0) qFatal("cannot make a FIFO");
}

// The target is stored as given, so a relative target such as "real/LEVL0009.DAT" resolves against
// the link's own folder, not against the working directory.
void link(const QString& target, const QString& path) {
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0)
        qFatal("cannot make a link");
}

// What is at `path` after a save, in words that two runs can compare.
QString stateOf(const QString& path) {
    // lstat looks at the entry itself, so "missing" means nothing at all is at the path. A
    // dangling link still passes here and is reported further down as "link to X to nothing".
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("missing");
    QString state;
    if (S_ISLNK(status.st_mode)) {
        char target[4096] = {};
        // readlink adds no terminating NUL and returns -1 on failure. The buffer leaves room for
        // one byte, and the length is clamped to zero, so a failed read gives an empty target
        // rather than garbage.
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target - 1);
        state = QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, std::max<ssize_t>(length, 0))) + " ";
    }
    // This time stat follows the link, so every later test describes what the link leads to. The
    // "link to X " prefix is kept in front of it.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return state + QStringLiteral("to nothing");
    if (S_ISDIR(status.st_mode)) return state + QStringLiteral("folder");
    if (S_ISFIFO(status.st_mode)) return state + QStringLiteral("FIFO");
    // Anything that is neither a folder, a FIFO nor a regular file counts as "device", sockets
    // included.
    if (!S_ISREG(status.st_mode)) return state + QStringLiteral("device");
    const QByteArray bytes = WindowHarness::readFile(path);
    // The layouts write "old level" and "old header", so an untouched file reads as "old", and
    // anything else as its byte count. For example, an old level with mode 0600 gives "file old
    // mode 600".
    const QString content = bytes.startsWith("old") ? QStringLiteral("old") : QString::number(bytes.size());
    // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and prints them
    // in octal, so that differing modes show up between the two runs.
    return state + QStringLiteral("file %1 mode %2").arg(content).arg(status.st_mode & 07777, 0, 8);
}

// Window and tool each fill one of these, so their fields can be compared one to one. failedFile
// and reason stay empty when the save succeeds.
struct SaveOutcome {
    bool saved = false;
    QString failedFile;  // the name of the file that could not be saved
    QString reason;
    QString levelState;
    QString headerState;
};

// How one pair of files is laid out before a save.
struct TargetCase {
    const char* name;
    std::function<void(const QString& folder)> make;
    bool saves;
    const char* failedFile;  // when it does not save
    const char* reason;
    mode_t umask = 022;
};

// This is 246 'L's plus ".DAT", 250 characters in all. The header name that describe derives, with
// ".hdr", has the same length.
QString nameOfLongLevel() { return QString(246, QLatin1Char('L')) + QStringLiteral(".DAT"); }

const std::vector<TargetCase>& targetCases() {
    // A function-local static is built once, so the _data function and the test index the very
    // same vector, and a row number always picks the same case.
    static const std::vector<TargetCase> cases{
        {"old pair keeps its modes",
         [](const QString& folder) {
             write(folder + "/" + Level, "old level");
             write(folder + "/" + Header, "old header");
             // The level is left at 0600 and the header at 0640. Both sides must save over them
             // and keep these modes.
             QFile::setPermissions(folder + "/" + Level, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             QFile::setPermissions(folder + "/" + Header,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
         },
         true, "", ""},
        {"new pair follows the umask", [](const QString&) {}, true, "", "", 077},
        {"level is a link",
         [](const QString& folder) {
             // The level is a relative link into "real", so a save must write through the link
             // into real/LEVL0009.DAT. stateOf then reports "link to real/LEVL0009.DAT file …".
             QDir(folder).mkdir("real");
             write(folder + "/real/LEVL0009.DAT", "old level");
             link("real/LEVL0009.DAT", folder + "/" + Level);
         },
         true, "", ""},
        {"longest name", [](const QString&) {}, true, "", ""},
        {"level is a FIFO", [](const QString& folder) { makeFifo(folder + "/" + Level); }, false, "LEVL0001.DAT",
         "Is a FIFO, not a regular file"},
        {"level links to a device", [](const QString& folder) { link("/dev/null", folder + "/" + Level); }, false,
         "LEVL0001.DAT", "Is a character device, not a regular file"},
        {"header is a folder",
         [](const QString& folder) {
             write(folder + "/" + Level, "old level");
             QDir(folder).mkdir(Header);
         },
         false, "LEVL0001.hdr", "Is a directory"},
        {"header is a FIFO",
         [](const QString& folder) {
             write(folder + "/" + Level, "old level");
             makeFifo(folder + "/" + Header);
         },
         false, "LEVL0001.hdr", "Is a FIFO, not a regular file"},
        {"header links to a device",
         [](const QString& folder) {
             write(folder + "/" + Level, "old level");
             link("/dev/zero", folder + "/" + Header);
         },
         false, "LEVL0001.hdr", "Is a character device, not a regular file"},
        {"header links to the level",
         [](const QString& folder) {
             write(folder + "/" + Level, "old level");
             // The header is a link to the level's own name, so writing the header would overwrite
             // the level; both sides must refuse it with the reason given.
             link(Level, folder + "/" + Header);
         },
         false, "LEVL0001.hdr", "Is the level file itself"},
    };
    return cases;
}

QString levelNameFor(const TargetCase& target) {
    // The match is on the case's name string, so renaming the "longest name" row silently drops
    // the long name.
    return QString::fromLatin1(target.name) == QLatin1String("longest name") ? nameOfLongLevel() : Level;
}

// "<path>: <reason>" from a message that names the failing file.
void splitFailure(const QString& text, SaveOutcome& outcome) {
    // Splits at the first ": ". fileName drops the folder, so window and tool, which save into
    // different folders, compare by file name alone. For example, ".../window/LEVL0001.hdr: Is a
    // directory" gives "LEVL0001.hdr" and "Is a directory".
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    outcome.failedFile = QFileInfo(text.left(colon)).fileName();
    outcome.reason = text.mid(colon + 2).trimmed();
}

SaveOutcome describe(SaveOutcome outcome, const QString& level) {
    outcome.levelState = stateOf(level);
    // The header sits beside the level with its complete base name plus ".hdr": ".../LEVL0001.DAT"
    // becomes ".../LEVL0001.hdr".
    outcome.headerState = stateOf(QFileInfo(level).path() + "/" + QFileInfo(level).completeBaseName() + ".hdr");
    return outcome;
}

SaveOutcome saveThroughTheWindow(WindowHarness& harness, const QString& level) {
    // Earlier alerts and the status message are cleared first, so the outcome reflects this save
    // only.
    harness.alerts.messages.clear();
    harness.window.statusBar()->clearMessage();
    harness.click("saveLevelButton", level);
    SaveOutcome outcome;
    // value(0) yields an empty string when no alert was raised.
    const QString message = harness.alerts.messages.value(0);
    outcome.saved = harness.savedQuietly();
    // The alert's first line, the title, is skipped; the rest is "<path>: <reason>".
    if (!outcome.saved) splitFailure(message.mid(message.indexOf('\n') + 1), outcome);
    return describe(outcome, level);
}

SaveOutcome saveThroughTheTool(const QString& level) {
    QProcess tool;
    tool.start(QStringLiteral(CLI_PATH), {"-s", "1", "-q", "-o", level});
    // A tool still running after 60 seconds is killed. A killed tool then fails the NormalExit
    // check and counts as not saved.
    if (!tool.waitForFinished(60000)) tool.kill();
    SaveOutcome outcome;
    outcome.saved = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!outcome.saved) {
        // "quenlor-rmg-cli: cannot write level <path>: <reason>"
        const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
        const qsizetype start = error.indexOf(QStringLiteral("cannot write "));
        // "cannot write " is 13 characters. The search continues past the word after it ("level"
        // in the format shown) to the next space, leaving "<path>: <reason>" for splitFailure.
        splitFailure(error.mid(error.indexOf(' ', start + 13) + 1), outcome);
    }
    return describe(outcome, level);
}

QString folderIn(const WindowHarness& harness, const QString& name) {
    // mkpath creates the folder inside the harness's directory if it is missing, so each side gets
    // its own empty folder.
    QDir().mkpath(harness.path(name));
    return harness.path(name);
}

}  // namespace

class FileSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void openRefusesWhatIsNotAFile_data();
    void openRefusesWhatIsNotAFile();
    void longHeaderIsReadToItsSize();
    void windowAndToolSaveAlike_data();
    void windowAndToolSaveAlike();
    void readOnlyFilesAreRefusedAlike();
};

void FileSafetyTest::openRefusesWhatIsNotAFile_data() {
    // command is the button to click. blocked is the file replaced, and kind is either "fifo" or
    // the target of a link. reason is the text the alert must end with.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("blocked");  // which file of the command is not a file
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString fifo = QStringLiteral("Is a FIFO, not a regular file");
    const QString device = QStringLiteral("Is a character device, not a regular file");
    QTest::newRow("Open, level a FIFO") << QByteArray("openLevelButton") << Level << "fifo" << fifo;
    QTest::newRow("Open, header a FIFO") << QByteArray("openLevelButton") << Header << "fifo" << fifo;
    QTest::newRow("Open Script, a FIFO") << QByteArray("openScriptButton") << "script.TXT"
                                         << "fifo" << fifo;
    QTest::newRow("Open, level links to /dev/zero") << QByteArray("openLevelButton") << Level << "/dev/zero" << device;
    QTest::newRow("Open, header links to /dev/zero")
        << QByteArray("openLevelButton") << Header << "/dev/zero" << device;
    QTest::newRow("Open Script, links to /dev/urandom") << QByteArray("openScriptButton") << "script.TXT"
                                                        << "/dev/urandom" << device;
}

// Nobody writes to these FIFOs: opening one would block the window for good.
// The generated level, not yet saved, must survive the refusal.
void FileSafetyTest::openRefusesWhatIsNotAFile() {
    QFETCH(QByteArray, command);
    QFETCH(QString, blocked);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    WindowHarness harness;
    harness.loadScript("PLAYERS=2\r\n");
    harness.generate();
    const std::string levelBefore = harness.level().level();
    const std::string headerBefore = harness.level().header();
    const std::string scriptBefore = harness.script();
    // When the header is the blocked file, a 100-byte level is written beside it, so Open gets
    // past the level and reaches the header. Open Level is always given the level's path.
    if (blocked == Header) harness.writeFile(Level, QByteArray(100, '\x05'));
    const QString path = harness.path(blocked);
    if (kind == QLatin1String("fifo"))
        makeFifo(path);
    else
        link(kind, path);

    harness.discardUnsavedLevel();  // the question comes before the file is looked at
    // Open Script is handed the blocked script itself; both level rows open the level path, and
    // the header is found from it.
    harness.click(command.constData(), command == "openScriptButton" ? path : harness.path(Level));

    // Exactly one alert is expected, and it names the blocked file, not the level that was
    // clicked, followed by the reason.
    QCOMPARE(harness.alerts.messages, QStringList{QStringLiteral("Error Opening!\n") + path + ": " + reason});
    QCOMPARE(harness.level().level(), levelBefore);
    QCOMPARE(harness.level().header(), headerBefore);
    QCOMPARE(harness.script(), scriptBefore);
}

// A gigabyte header (sparse, so it takes no room) is read to its 616 bytes
// and goes back out as 616 bytes.
void FileSafetyTest::longHeaderIsReadToItsSize() {
    WindowHarness harness;
    harness.writeFile(Level, QByteArray(100, '\x05'));
    QFile header(harness.path(Header));
    // 616 'h' bytes are written and the file is then resized to 1<<30 = 1073741824 bytes.
    // Everything past the 616 is a hole, so the file stays small on disk.
    QVERIFY(header.open(QIODevice::WriteOnly) && header.write(QByteArray(616, 'h')) == 616 &&
            header.resize(qint64{1} << 30));
    header.close();
    harness.click("openLevelButton", harness.path(Level));
    QVERIFY(harness.alerts.messages.isEmpty());
    QCOMPARE(bytesOf(harness.level().header()), QByteArray(616, 'h'));

    // Saving to a new name shows the header was held as 616 bytes and not as the file's full
    // length.
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0002.DAT")));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0002.hdr"))), QByteArray(616, 'h'));
}

void FileSafetyTest::windowAndToolSaveAlike_data() {
    QTest::addColumn<int>("row");
    // Each row is named after its case and carries only the index into targetCases().
    for (std::size_t row = 0; row < targetCases().size(); ++row)
        QTest::newRow(targetCases()[row].name) << static_cast<int>(row);
}

// The same layout of files is saved over by the window and by the tool, each
// in its own folder: both succeed or both fail on the same file for the same
// reason, and leave the same files behind. A failed save leaves the old level.
void FileSafetyTest::windowAndToolSaveAlike() {
    QFETCH(int, row);
    const TargetCase& target = targetCases()[static_cast<std::size_t>(row)];
    WindowHarness harness;
    harness.generate();
    const QString windowFolder = folderIn(harness, QStringLiteral("window"));
    const QString toolFolder = folderIn(harness, QStringLiteral("tool"));
    target.make(windowFolder);
    target.make(toolFolder);

    // umask is process-wide and inherited by the tool's child process, so one setting covers both
    // saves. It is restored right after, before any check can return early.
    const mode_t previous = ::umask(target.umask);
    const SaveOutcome window = saveThroughTheWindow(harness, windowFolder + "/" + levelNameFor(target));
    const SaveOutcome tool = saveThroughTheTool(toolFolder + "/" + levelNameFor(target));
    ::umask(previous);

    QCOMPARE(window.saved, target.saves);
    QCOMPARE(tool.saved, target.saves);
    QCOMPARE(window.failedFile, QString::fromLatin1(target.failedFile));
    QCOMPARE(tool.failedFile, window.failedFile);
    QCOMPARE(window.reason, QString::fromLatin1(target.reason));
    QCOMPARE(tool.reason, window.reason);
    QCOMPARE(window.levelState, tool.levelState);
    QCOMPARE(window.headerState, tool.headerState);
    // When the header is refused, the level beside it must still be the old one, created by write
    // under umask 022 as 0644. This is the "both files or neither" rule.
    if (QLatin1String(target.failedFile) == Header) QCOMPARE(window.levelState, QStringLiteral("file old mode 644"));
    if (target.saves) {
        // On success the level must be 192137 bytes and the header 616, whatever their modes or
        // links.
        QVERIFY2(window.levelState.contains(QStringLiteral("file 192137 mode")), qPrintable(window.levelState));
        QVERIFY2(window.headerState.contains(QStringLiteral("file 616 mode")), qPrintable(window.headerState));
    }
    // Only the window's folder is checked. No entry containing ".rmg-", hidden or not, may remain
    // after either a success or a failure.
    const QStringList hidden = QDir(windowFolder).entryList(QDir::Hidden | QDir::Files | QDir::System);
    QVERIFY2(hidden.filter(QStringLiteral(".rmg-")).isEmpty(), qPrintable(hidden.join(' ')));
}

// Root may write anything; as nobody a read-only level or header is refused by
// both programs, and the old pair stays. When the suite runs as root this
// test runs itself again as nobody.
void FileSafetyTest::readOnlyFilesAreRefusedAlike() {
    RUN_AS_NOBODY_WHEN_ROOT("readOnlyFilesAreRefusedAlike");
    // Each file is locked in turn with a fresh harness and freshly made folders.
    for (const QString& locked : {Level, Header}) {
        WindowHarness harness;
        harness.generate();
        // The bool index puts the window at 0 and the tool at 1.
        SaveOutcome outcomes[2];
        for (const QString& who : {QStringLiteral("window"), QStringLiteral("tool")}) {
            const QString folder = folderIn(harness, who);
            write(folder + "/" + Level, "old level");
            write(folder + "/" + Header, "old header");
            // The locked file becomes 0440, readable only. As a user other than root, opening it
            // for writing fails.
            QFile::setPermissions(folder + "/" + locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            outcomes[who == QLatin1String("tool")] = who == QLatin1String("window")
                                                         ? saveThroughTheWindow(harness, folder + "/" + Level)
                                                         : saveThroughTheTool(folder + "/" + Level);
        }
        for (const SaveOutcome& outcome : outcomes) {
            QVERIFY(!outcome.saved);
            QCOMPARE(outcome.failedFile, locked);
            QCOMPARE(outcome.reason, QStringLiteral("File is read-only"));
            // Both files must still start with "old" whatever is locked, so neither program writes
            // one file of the pair and stops.
            QVERIFY2(outcome.levelState.startsWith(QStringLiteral("file old")), qPrintable(outcome.levelState));
            QVERIFY2(outcome.headerState.startsWith(QStringLiteral("file old")), qPrintable(outcome.headerState));
        }
    }
}

QTEST_MAIN(FileSafetyTest)
#include "FileSafetyTest.moc"
