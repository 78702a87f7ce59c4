// Where the level Open dialog starts: the game's level folder inside the Wine
// prefix when the game is there, else the last level's folder, else home.

#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "WindowHarness.h"

namespace {

// Starts with '/' because it is appended straight to a prefix root: ".wine" + GameLevels gives
// ".wine/drive_c/Program Files/Marrowby/Quenlor/levels".
const QString GameLevels = QStringLiteral("/drive_c/Program Files/Marrowby/Quenlor/levels");

// Sets an environment variable (or removes it) for one scope.
class ScopedVariable {
public:
    // The earlier state is read before set() runs, with "unset" kept apart from "set to a value".
    // The destructor can then put back either one. A nullopt value removes the variable for the
    // scope.
    ScopedVariable(const char* name, const std::optional<QString>& value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(before_); }
    // Copying is barred so that two objects never restore the same variable.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<QString>& value) {
        if (value)
            qputenv(name_, value->toLocal8Bit());
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QString> before_;
};

}  // namespace

class OpenFolderTest : public QObject {
    Q_OBJECT

private slots:
    void openStartsAt_data();
    void openStartsAt();
};

void OpenFolderTest::openStartsAt_data() {
    QTest::addColumn<bool>("gameInUsualPrefix");
    QTest::addColumn<bool>("gameInOtherPrefix");
    QTest::addColumn<bool>("winePrefixSet");
    QTest::addColumn<bool>("levelOpenedBefore");
    QTest::addColumn<QString>("expected");  // relative to the scratch home; "@level" is the last level's folder
    // The game exists only under the usual prefix and WINEPREFIX is unset. The game folder is
    // chosen even though a level was opened before.
    QTest::newRow("game under ~/.wine wins over the last level")
        << true << false << false << true << QString(".wine" + GameLevels);
    // The game is in both prefixes and WINEPREFIX points at other-prefix, so the copy under
    // ~/.wine is passed over.
    QTest::newRow("WINEPREFIX names the prefix")
        << true << true << true << false << QString("other-prefix" + GameLevels);
    // WINEPREFIX names a prefix without the game. The game under ~/.wine is not used as a
    // fallback, so the last level's folder wins.
    QTest::newRow("WINEPREFIX without the game: the usual prefix is not used")
        << true << false << true << true << QStringLiteral("@level");
    QTest::newRow("no game: the last level's folder") << false << false << false << true << QStringLiteral("@level");
    QTest::newRow("no game, no level yet: home") << false << false << false << false << QString();
}

void OpenFolderTest::openStartsAt() {
    QFETCH(bool, gameInUsualPrefix);
    QFETCH(bool, gameInOtherPrefix);
    QFETCH(bool, winePrefixSet);
    QFETCH(bool, levelOpenedBefore);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    QSKIP("Windows has no Wine prefix");
#endif
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // HOME points into the scratch directory, so "~/.wine" and the home fallback both resolve
    // inside it.
    const ScopedVariable homeVariable("HOME", home.path());
    // Declared after homeVariable, so it is destroyed first and HOME is restored last.
    const ScopedVariable prefixVariable(
        "WINEPREFIX", winePrefixSet ? std::optional(home.filePath(QStringLiteral("other-prefix"))) : std::nullopt);
    if (gameInUsualPrefix) QVERIFY(QDir().mkpath(home.path() + "/.wine" + GameLevels));
    if (gameInOtherPrefix) QVERIFY(QDir().mkpath(home.path() + "/other-prefix" + GameLevels));

    // The harness is built after both variables are set, so the window sees the scratch
    // environment from its construction on.
    WindowHarness harness;
    const QString level = harness.writeFile(QStringLiteral("LEVL0001.DAT"), QByteArray(10, '\0'));
    // The path given to click() answers the Open dialog, which makes this file the last level
    // opened.
    if (levelOpenedBefore) harness.click("openLevelButton", level);
    harness.click("openLevelButton");

    // back() is the request from the second, unanswered click. Its startAt is the folder under
    // test.
    const QString startAt = harness.dialogs.requests.back().startAt;
    // cleanPath is needed for the home case, because home.filePath("") ends in a slash that the
    // window's path may lack.
    if (expected == QStringLiteral("@level"))
        QCOMPARE(startAt, harness.folder.path());
    else
        QCOMPARE(QDir::cleanPath(startAt), QDir::cleanPath(home.filePath(expected)));
}

QTEST_MAIN(OpenFolderTest)
#include "OpenFolderTest.moc"
