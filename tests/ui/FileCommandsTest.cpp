// Open Script, Open and Save through scripted dialogs on real files in a
// temporary folder.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DrawMap.h"
#include "ScratchMount.h"
#include "WindowHarness.h"

namespace {

const QString LevelOpenFilter = QStringLiteral("Quenlor Level Files (LEVL*.DAT);;Level Files (*.DAT)");

QByteArray zeros(qsizetype count) { return QByteArray(count, '\0'); }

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
};

void FileCommandsTest::dialogSettingsAndCancel_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("startAt");
    // Open Script starts in the folder of the script in the editor.
    QTest::newRow("Open Script") << QByteArray("openScriptButton") << "open"
                                 << "Open"
                                 << "Random Map Scripts (*.TXT)" << QStringLiteral("@script");
    // The game's level folder does not exist here, so Open starts at home.
    QTest::newRow("Open") << QByteArray("openLevelButton") << "open"
                          << "Open" << LevelOpenFilter << QDir::homePath();
    QTest::newRow("Save") << QByteArray("saveLevelButton") << "save"
                          << "Save"
                          << "Level Files (*.DAT)" << QDir::homePath();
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
    harness.dialogs.requests.clear();
    const WindowState before = harness.state;
    const std::string scriptBefore = harness.script();
    const preview::Picture shown = harness.preview()->surface();
    const QString caption = harness.window.windowTitle();

    harness.click(command.constData());

    QCOMPARE(harness.dialogs.requests.size(), std::size_t{1});
    const DialogRequest& request = harness.dialogs.requests.front();
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.title, title);
    QCOMPARE(request.filter, filter);
    QCOMPARE(request.startAt, startAt == QStringLiteral("@script") ? harness.folder.path() : startAt);
    QVERIFY(harness.alerts.messages.isEmpty());
    QCOMPARE(harness.state.level, before.level);
    QCOMPARE(harness.script(), scriptBefore);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'script.txt'"));
    QCOMPARE(harness.preview()->surface(), shown);
    QCOMPARE(harness.window.windowTitle(), caption);
}

// Save proposes the level file last opened, never the script.
void FileCommandsTest::saveDialogStartsAtTheLastFile() {
    WindowHarness harness;
    const QString level = harness.writeFile(QStringLiteral("LEVL0003.DAT"), zeros(10));
    harness.click("openLevelButton", level);
    harness.loadScript("PLAYERS=2\r\n");
    harness.click("saveLevelButton");
    QCOMPARE(harness.dialogs.requests.back().startAt, level);
}

void FileCommandsTest::openScript_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("toldCut");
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
    QCOMPARE(harness.alerts.messages.size(), toldCut ? 1 : 0);
    if (toldCut) {
        QVERIFY(harness.alerts.messages.front().contains(QStringLiteral("10000")));
        QVERIFY(harness.alerts.messages.front().contains(path));
    }
}

void FileCommandsTest::openLevel_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("100 bytes, the rest 0") << qsizetype{100};
    QTest::newRow("a whole level") << static_cast<qsizetype>(level::ImageBytes);
    QTest::newRow("longer, the tail ignored") << qsizetype{200000};
}

void FileCommandsTest::openLevel() {
    QFETCH(qsizetype, size);
    WindowHarness harness;
    QByteArray file(size, '\0');
    for (qsizetype i = 0; i < size; ++i) file[i] = static_cast<char>(i * 7 + 1);
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0005.DAT"), file));

    const qsizetype kept = std::min(size, static_cast<qsizetype>(level::ImageBytes));
    QByteArray expected = file.left(kept) + zeros(static_cast<qsizetype>(level::ImageBytes) - kept);
    QCOMPARE(bytesOf(harness.state.level), expected);
    QCOMPARE(harness.preview()->surface(), preview::pictureOf(harness.state.level));
    QVERIFY(harness.alerts.messages.isEmpty());
}

// Open brings the level's header file along when there is one, and leaves no
// stale header of an earlier generation when there is none.
void FileCommandsTest::openTakesTheLevelsOwnHeader() {
    WindowHarness harness;
    harness.generate();
    QCOMPARE(harness.state.header.size(), level::HeaderBytes);

    const QByteArray header = QByteArray(616, '\x07');
    harness.writeFile(QStringLiteral("LEVL0006.hdr"), header);
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0006.DAT"), zeros(50)));
    QCOMPARE(bytesOf(harness.state.header), header);

    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0007.DAT"), zeros(50)));
    QVERIFY(harness.state.header.empty());
}

void FileCommandsTest::unreadableFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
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
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray(300, '\x05')));
    const WindowState before = harness.state;
    const std::string scriptBefore = harness.script();
    const preview::Picture shown = harness.preview()->surface();
    const QString path = harness.path(name);
    if (isFolder) QVERIFY(QDir().mkdir(path));

    harness.click(command.constData(), path);

    QCOMPARE(harness.alerts.messages.size(), 1);
    QVERIFY2(harness.alerts.messages.front().contains(path), qPrintable(harness.alerts.messages.front()));
    QCOMPARE(harness.state.level, before.level);
    QCOMPARE(harness.state.header, before.header);
    QCOMPARE(harness.script(), scriptBefore);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'script.txt'"));
    QCOMPARE(harness.preview()->surface(), shown);
    QCOMPARE(QFileInfo::exists(path), isFolder);  // a missing file is never created
}

void FileCommandsTest::saveWritesThePair_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("headerName");
    QTest::newRow("game name") << "LEVL2099.DAT"
                               << "LEVL2099.hdr";
    QTest::newRow("no extension") << "level"
                                  << "level.hdr";
    QTest::newRow("dots in the name") << "my.map.DAT"
                                      << "my.map.hdr";
    QTest::newRow("long extension") << "level.data"
                                    << "level.data.hdr";
}

void FileCommandsTest::saveWritesThePair() {
    QFETCH(QString, name);
    QFETCH(QString, headerName);
    WindowHarness harness;
    harness.loadScript("PLAYERS=3\r\n");
    harness.generate();
    harness.click("saveLevelButton", harness.path(name));

    QCOMPARE(harness.alerts.messages, QStringList{QStringLiteral("Save Successful!")});
    QCOMPARE(harness.window.windowTitle(), name + QStringLiteral(" - Quenlor Random Map Generator"));
    QCOMPARE(WindowHarness::readFile(harness.path(name)), bytesOf(harness.state.level));
    QCOMPARE(WindowHarness::readFile(harness.path(headerName)), bytesOf(harness.state.header));
    QCOMPARE(QDir(harness.folder.path()).entryList(QDir::Files).size(), 3);  // the script and the pair
}

void FileCommandsTest::saveReplacesLongerFilesWhole() {
    WindowHarness harness;
    harness.generate();
    harness.writeFile(QStringLiteral("LEVL0008.DAT"), QByteArray(300000, 'x'));
    harness.writeFile(QStringLiteral("LEVL0008.hdr"), QByteArray(1000, 'x'));
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0008.DAT")));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0008.DAT"))), bytesOf(harness.state.level));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0008.hdr"))), bytesOf(harness.state.header));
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
    QCOMPARE(harness.alerts.messages, QStringList{QStringLiteral("Save Successful!")});
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0009.DAT"))), zeros(192137));
    QVERIFY(QFileInfo::exists(harness.path(QStringLiteral("LEVL0009.hdr"))));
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
    QFETCH(QString, folderName);
    WindowHarness harness;
    harness.generate();
    QVERIFY(QDir().mkdir(harness.path(folderName)));
    harness.click("saveLevelButton", harness.path(QStringLiteral("LEVL0010.DAT")));

    QCOMPARE(harness.alerts.messages.size(), 1);
    const QString message = harness.alerts.messages.front();
    QVERIFY2(message.startsWith(QStringLiteral("Error Saving!\n") + harness.path(folderName) + ": "),
             qPrintable(message));
    QVERIFY(QFileInfo(harness.path(folderName)).isDir());
    QVERIFY(!QFileInfo(harness.path(QStringLiteral("LEVL0010.DAT"))).isFile());
}

// A small tmpfs stands in for a full disk: the new level does not fit beside
// the old one, and the old one must survive whole.
void FileCommandsTest::fullDiskKeepsTheOldLevel() {
    WindowHarness harness;
    const QString mountPoint = harness.path(QStringLiteral("mnt"));
    const ScratchMount disk(mountPoint, QStringLiteral("256k"));
    if (!disk.why().isEmpty()) QSKIP(qPrintable(disk.why()));

    const QString level = mountPoint + QStringLiteral("/LEVL0011.DAT");
    const QByteArray old(192137, 'o');
    QFile file(level);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    harness.generate();
    harness.click("saveLevelButton", level);

    QCOMPARE(harness.alerts.messages.size(), 1);
    QVERIFY2(harness.alerts.messages.front().startsWith(QStringLiteral("Error Saving!\n") + level),
             qPrintable(harness.alerts.messages.front()));
    QCOMPARE(WindowHarness::readFile(level), old);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LEVL0011.DAT")});
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
