// The window on files from elsewhere: level files of any size or content,
// scripts that are binary, huge or use CR alone, and save destinations that
// are missing or read-only. Each ends in a clear message or the normal
// behaviour, and nothing on disk is lost.

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "DrawMap.h"
#include "RerunAsNobody.h"
#include "ScratchMount.h"
#include "WindowHarness.h"
#include "files/LevelFiles.h"

namespace {

// The generator is seeded, so each row's bytes are the same on every run. bounded(256) gives 0 to
// 255 per byte.
QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
    return bytes;
}

}  // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void anyLevelFileOpensAndPreviews_data();
    void anyLevelFileOpensAndPreviews();
    void oddScriptsGenerateWithAResult_data();
    void oddScriptsGenerateWithAResult();
    void unreadableScriptChangesNothing();
    void saveIntoAMissingFolder();
    void saveIntoAReadOnlyFolderKeepsTheOldPair();
};

void HostileFilesTest::anyLevelFileOpensAndPreviews_data() {
    QTest::addColumn<QByteArray>("file");
    // The rows cover the sizes at both ends: empty, one byte, 10 MB, and exactly 192137 bytes.
    QTest::newRow("0 bytes") << QByteArray();
    QTest::newRow("1 byte") << QByteArray(1, '\xff');
    QTest::newRow("10 MB") << randomBytes(10 * 1024 * 1024, 1);
    // Random bytes: heights far above 1023, objects with any owner and any
    // position bytes, slot 0 included.
    QTest::newRow("random level") << randomBytes(192137, 2);
    QTest::newRow("all 0xFF") << QByteArray(192137, '\xff');
}

void HostileFilesTest::anyLevelFileOpensAndPreviews() {
    QFETCH(QByteArray, file);
    WindowHarness harness;
    harness.click("openLevelButton", harness.writeFile(QStringLiteral("LEVL0100.DAT"), file));

    // The level held is always ImageBytes long, whatever the file's size.
    QCOMPARE(harness.level().level().size(), level::ImageBytes);
    // Only the overlap is compared: 0 bytes for the empty file, 1 for the one-byte file, and
    // ImageBytes for the 10 MB file.
    const qsizetype kept = std::min(file.size(), static_cast<qsizetype>(level::ImageBytes));
    QCOMPARE(bytesOf(harness.level().level()).left(kept), file.left(kept));
    QVERIFY(harness.mapShowsTheLevel());
    QVERIFY(harness.alerts.messages.isEmpty());

    // The opened level goes back out whole.
    const QString saved = harness.path(QStringLiteral("LEVL0101.DAT"));
    harness.click("saveLevelButton", saved);
    // Whatever was read, padded or cut, is written back in full.
    QCOMPARE(WindowHarness::readFile(saved), bytesOf(harness.level().level()));
}

void HostileFilesTest::oddScriptsGenerateWithAResult_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("toldCut");
    // NUL bytes are turned into 'x', so the binary script holds no zero bytes. No alert is
    // expected for it.
    QTest::newRow("binary") << randomBytes(4000, 3).replace('\0', 'x') << false;
    // The 10 MB of '/' after a valid line must raise exactly one alert (toldCut).
    QTest::newRow("10 MB") << QByteArray("PLAYERS=2\r\n") + QByteArray(10 * 1024 * 1024, '/') << true;
    QTest::newRow("CR alone as line end") << QByteArray("PLAYERS=2\rSPIRIT=5\r") << false;
}

void HostileFilesTest::oddScriptsGenerateWithAResult() {
    QFETCH(QByteArray, script);
    QFETCH(bool, toldCut);
    WindowHarness harness;
    harness.loadScript(script);
    QCOMPARE(harness.alerts.messages.size(), toldCut ? 1 : 0);
    // The editor holds what Open Script reads, with every line end made CR LF.
    const std::string read = files::scriptFromFileBytes(std::string(script.constData(), script.size())).text;
    QCOMPARE(harness.script(), files::withScriptLineEnds(read));

    harness.generate();
    auto* error = harness.control<QLabel>("resultLine");
    // Whatever the script, the result line must be shown and non-empty, and the generate button
    // enabled again.
    QVERIFY(!error->isHidden());
    QVERIFY(!error->text().isEmpty());
    QCOMPARE(harness.level().level().size(), level::ImageBytes);
    QVERIFY(harness.mapShowsTheLevel());
    QVERIFY(harness.button("generateButton")->isEnabled());
}

void HostileFilesTest::unreadableScriptChangesNothing() {
    RUN_AS_NOBODY_WHEN_ROOT("unreadableScriptChangesNothing");
    WindowHarness harness;
    harness.loadScript("PLAYERS=1\r\n");
    const QString locked = harness.writeFile(QStringLiteral("locked.TXT"), "PLAYERS=3\r\n");
    // An empty Permissions clears every bit, so the open fails for any user but root. The script
    // in the editor must be left as it was.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    harness.click("openScriptButton", locked);
    QCOMPARE(harness.alerts.messages.size(), 1);
    QCOMPARE(bytesOf(harness.script()), QByteArray("PLAYERS=1\r\n"));
}

void HostileFilesTest::saveIntoAMissingFolder() {
    WindowHarness harness;
    harness.generate();
    // The folder does not exist. The save must fail with one alert starting "Error Saving!" and
    // naming the file, and it must not create the folder.
    const QString level = harness.path(QStringLiteral("no-such-folder/LEVL0102.DAT"));
    harness.click("saveLevelButton", level);
    QCOMPARE(harness.alerts.messages.size(), 1);
    QVERIFY2(harness.alerts.messages.front().startsWith(QStringLiteral("Error Saving!\n")),
             qPrintable(harness.alerts.messages.front()));
    QVERIFY(harness.alerts.messages.front().contains(QStringLiteral("LEVL0102")));
    QVERIFY(!QFileInfo::exists(harness.path(QStringLiteral("no-such-folder"))));
}

void HostileFilesTest::saveIntoAReadOnlyFolderKeepsTheOldPair() {
    WindowHarness harness;
    const QString mountPoint = harness.path(QStringLiteral("mnt"));
    // The mount is asked for with size "1m". A non-empty why() means it could not be set up, and
    // the test is skipped.
    const ScratchMount folder(mountPoint, QStringLiteral("1m"));
    if (!folder.why().isEmpty()) QSKIP(qPrintable(folder.why()));
    const QString level = mountPoint + QStringLiteral("/LEVL0103.DAT");
    const QString header = mountPoint + QStringLiteral("/LEVL0103.hdr");
    // The old pair is written as three bytes, "old", while the folder is still writable.
    for (const QString& path : {level, header}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    }
    QVERIFY(folder.makeReadOnly());

    harness.generate();
    harness.click("saveLevelButton", level);
    QCOMPARE(harness.alerts.messages.size(), 1);
    // The alert's second line must begin with the level's path. Both old files must still read
    // "old" afterwards.
    QVERIFY2(harness.alerts.messages.front().startsWith(QStringLiteral("Error Saving!\n") + level),
             qPrintable(harness.alerts.messages.front()));
    QCOMPARE(WindowHarness::readFile(level), QByteArray("old"));
    QCOMPARE(WindowHarness::readFile(header), QByteArray("old"));
}

QTEST_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"
