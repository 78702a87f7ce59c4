// The window and quenlor-rmg-cli agree: the same seed, script and players give
// the same level pair, the tool's --png is the picture the window shows for
// the same level, and a pair the tool wrote comes back out of the window's
// Open and Save byte for byte.

#include <QColorSpace>
#include <QProcess>

#include "PictureImage.h"
#include "WindowHarness.h"

class LevelPairInteropTest : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameBytesAsTheTool();
    void toolPictureIsTheWindowsPicture();
    void windowRewritesToolPairByteForByte();

private:
    static void runTool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(CLI_PATH), arguments);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
    }
};

void LevelPairInteropTest::sameSeedSameBytesAsTheTool() {
    WindowHarness harness;
    const QString script = QStringLiteral(EXAMPLES_DIR "/two-continents.txt");
    const QString fromTool = harness.path(QStringLiteral("LEVL0010.DAT"));
    runTool({script, "-s", "31337", "-p", "2", "-o", fromTool, "-q"});

    harness.click("openScriptButton", script);
    for (int click = 0; click < 2; ++click) QTest::mouseClick(harness.button("playersButton"), Qt::LeftButton);
    harness.typeSeed(QStringLiteral("31337"));
    harness.generate();
    const QString fromWindow = harness.path(QStringLiteral("LEVL0011.DAT"));
    harness.click("saveLevelButton", fromWindow);

    QCOMPARE(WindowHarness::readFile(fromWindow), WindowHarness::readFile(fromTool));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0011.hdr"))),
             WindowHarness::readFile(harness.path(QStringLiteral("LEVL0010.hdr"))));
}

void LevelPairInteropTest::toolPictureIsTheWindowsPicture() {
    WindowHarness harness;
    const QString level = harness.path(QStringLiteral("LEVL0001.DAT"));
    const QString png = harness.path(QStringLiteral("LEVL0001.png"));
    runTool({QStringLiteral(EXAMPLES_DIR "/archipelago.txt"), "-s", "2024", "-o", level, "--png", png, "-q"});

    harness.click("openLevelButton", level);
    const QImage picture(png);
    QCOMPARE(picture.size(), QSize(384, 384));
    // The file carries no colour space, like the window's picture; the pixels must be the same.
    QVERIFY(!picture.colorSpace().isValid());
    QCOMPARE(harness.map()->scrollOffset(), QPoint(0, 0));
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), harness.shownMap());
}

void LevelPairInteropTest::windowRewritesToolPairByteForByte() {
    WindowHarness harness;
    const QString level = harness.path(QStringLiteral("LEVL0002.DAT"));
    runTool({QStringLiteral(EXAMPLES_DIR "/archipelago.txt"), "-s", "7", "-p", "3", "-o", level, "-q"});

    harness.click("openLevelButton", level);
    const QString copy = harness.path(QStringLiteral("LEVL0003.DAT"));
    harness.click("saveLevelButton", copy);
    QVERIFY(harness.savedQuietly());
    QCOMPARE(WindowHarness::readFile(copy), WindowHarness::readFile(level));
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0003.hdr"))),
             WindowHarness::readFile(harness.path(QStringLiteral("LEVL0002.hdr"))));
    QCOMPARE(WindowHarness::readFile(copy).size(), 192137);
    QCOMPARE(WindowHarness::readFile(harness.path(QStringLiteral("LEVL0003.hdr"))).size(), 616);
}

QTEST_MAIN(LevelPairInteropTest)
#include "LevelPairInteropTest.moc"
