#include "LevelDocument.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "Alerts.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "GenerationRun.h"
#include "WindowSettings.h"
#include "analysis/LevelFigures.h"
#include "files/LevelFileNames.h"
#include "files/LevelFiles.h"
#include "level/LevelLayout.h"
#include "script/LineLayout.h"

using files::bytesOf;

namespace {

const QString OpenTitle = QStringLiteral("Open");
const QString SaveTitle = QStringLiteral("Save");
const QString LevelOpenFilter = QStringLiteral("Quenlor Level Files (LEVL*.DAT);;Level Files (*.DAT);;All files (*)");
const QString LevelSaveFilter = QStringLiteral("Level Files (*.DAT);;All files (*)");
// Where the game keeps its levels on the machines it runs on.
const QString GameLevelFolder = QStringLiteral("c:/Program Files/Marrowby/Quenlor/levels");

QString headerPathFor(const QString& levelPath) {
    return QString::fromStdString(files::headerPathFor(levelPath.toStdString()));
}

}  // namespace

LevelDocument::LevelDocument(Alerts& alerts, FileDialogs& dialogs, WindowSettings& settings, QWidget* dialogParent)
    : QObject(dialogParent),
      alerts_(alerts),
      dialogs_(dialogs),
      settings_(settings),
      dialogParent_(dialogParent),
      level_(level::ImageBytes, '\0') {}

int LevelDocument::placingLine(int slot) const { return lineStarts_.empty() ? 0 : lineThatPlaced(lineStarts_, slot); }

QString LevelDocument::scriptLine(int line) const {
    const std::vector<script::ScriptLine> lines = script::cutScriptLines(script_);
    if (line < 1 || line > static_cast<int>(lines.size())) return {};
    return QString::fromLatin1(lines[static_cast<std::size_t>(line - 1)].text).trimmed();
}

void LevelDocument::takeRun(const FinishedRun& run) {
    const GenerationResult& result = run.result;
    level_ = result.level;
    header_ = result.header;
    resultText_ = result.resultText;
    statsText_ = result.statsText;
    origin_ = LevelOrigin{result.seed, run.request.players, run.request.scriptPath};
    lineStarts_ = run.lineStarts;
    script_ = run.request.script;
    path_.clear();
    unsaved_ = true;
    emit changed();
    emit fileChanged();
}

bool LevelDocument::settleUnsaved(const QString& losing) {
    if (!unsaved_) return true;
    const QString question = QStringLiteral("The level on screen was generated and has not been saved: ") + losing +
                             QStringLiteral(" loses it.\nSave it first?");
    switch (alerts_.askAboutUnsavedEdits(dialogParent_, question)) {
        case Alerts::UnsavedEdits::Save:
            return save();
        case Alerts::UnsavedEdits::Discard:
            return true;
        case Alerts::UnsavedEdits::Cancel:
            break;
    }
    return false;
}

// Open starts where the game keeps its levels: on Windows the folder it
// installs to, elsewhere the same folder inside the Wine prefix the game runs
// in (WINEPREFIX, else Wine's usual ~/.wine). Without the game, the folder of
// the level last opened or saved, else home.
QString LevelDocument::openFolder() const {
#ifdef Q_OS_WIN
    const QString gameFolder = GameLevelFolder;
#else
    const QString winePrefix = qEnvironmentVariable("WINEPREFIX", QDir::homePath() + QStringLiteral("/.wine"));
    const QString gameFolder = winePrefix + QStringLiteral("/drive_c") + GameLevelFolder.mid(2);  // after "c:"
#endif
    if (QFileInfo(gameFolder).isDir()) return gameFolder;
    const QString lastLevel = settings_.lastLevel();
    if (!lastLevel.isEmpty()) return QFileInfo(lastLevel).absolutePath();
    return QDir::homePath();
}

void LevelDocument::open() {
    QCoreApplication::processEvents();
    if (!settleUnsaved(QStringLiteral("opening a level"))) return;
    const QString path = dialogs_.openFile(dialogParent_, OpenTitle, openFolder(), LevelOpenFilter);
    if (!path.isEmpty()) load(path);
}

bool LevelDocument::openFile(const QString& path) {
    return settleUnsaved(QStringLiteral("opening a level")) && load(path);
}

// Reading never creates a file, and a file that cannot be read changes
// nothing. The level's own header comes with it, so a later Save writes a
// matching pair.
bool LevelDocument::load(const QString& path) {
    QString reason;
    const auto level = files::readHead(path, level::ImageBytes, reason);
    if (!level) {
        alerts_.message(dialogParent_, files::openingError(path, reason));
        return false;
    }
    const QString headerPath = headerPathFor(path);
    QByteArray header;
    if (QFileInfo::exists(headerPath)) {
        const auto read = files::readHead(headerPath, level::HeaderBytes, reason);
        if (!read) {
            alerts_.message(dialogParent_, files::openingError(headerPath, reason));
            return false;
        }
        header = read->left(static_cast<qsizetype>(level::HeaderBytes));  // a longer file's tail is ignored
    }

    level_ = bytesOf(*level);
    level_.resize(level::ImageBytes, '\0');  // a shorter file leaves the rest 0, a longer one's tail goes
    header_ = bytesOf(header);
    resultText_.clear();
    // The level's own statistics, counted from its heights and records.
    statsText_ = analysis::statisticsText(analysis::figuresOfLevel(level_, header_).statistics);
    origin_ = settings_.levelOrigin(QFileInfo(path).absoluteFilePath(), levelHash());
    lineStarts_.clear();
    script_.clear();
    path_ = path;
    unsaved_ = false;
    settings_.addRecentLevel(path);
    emit changed();
    emit opened();
    emit fileChanged();
    return true;
}

// In the folder of the level last opened or saved (else home), the next
// free name of the game's kind.
QString LevelDocument::suggestedSavePath() const {
    const QString lastLevel = settings_.lastLevel();
    const QDir folder(lastLevel.isEmpty() || !QFileInfo(lastLevel).absoluteDir().exists()
                          ? QDir::homePath()
                          : QFileInfo(lastLevel).absolutePath());
    std::vector<std::string> names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        names.push_back(name.toStdString());
    return folder.filePath(QString::fromStdString(files::nextFreeLevelName(names)));
}

// A failed run leaves an unfinished level with an all-zero header, which is
// saved only when the designer says so. A name typed without an extension
// gets .DAT, so that the Open dialog and the game find the level.
bool LevelDocument::save() {
    if (header_ == std::string(level::HeaderBytes, '\0') &&
        !alerts_.confirm(dialogParent_, QStringLiteral("The level on screen is from a run that did not finish: its "
                                                       "header is all zero.\nSave it anyway?")))
        return false;
    const QString chosen = dialogs_.saveFile(dialogParent_, SaveTitle, suggestedSavePath(), LevelSaveFilter);
    if (chosen.isEmpty()) return false;
    const QString path = QString::fromStdString(files::withLevelExtension(chosen.toStdString()));

    const QString failure = saveLevelPair(path);
    if (!failure.isEmpty()) {
        alerts_.message(dialogParent_, QStringLiteral("Error Saving!\n") + failure);
        return false;
    }
    settings_.addRecentLevel(path);
    if (origin_) settings_.rememberLevelOrigin(QFileInfo(path).absoluteFilePath(), levelHash(), *origin_);
    path_ = path;
    unsaved_ = false;
    emit fileChanged();
    emit statusMessage(QStringLiteral("Save Successful! ") + QFileInfo(path).fileName() + QStringLiteral(" and ") +
                       QFileInfo(headerPathFor(path)).fileName() + QStringLiteral(" in ") +
                       QFileInfo(path).absolutePath());
    return true;
}

// Empty on success, else the file that could not be saved and the reason.
// Without a header to write (no generation, or a level opened without one) an
// existing header file is left exactly as it is and only the level is
// replaced; a missing one is created empty, as a pair with the level.
QString LevelDocument::saveLevelPair(const QString& levelPath) {
    const QString headerPath = headerPathFor(levelPath);
    if (header_.empty() && QFileInfo::exists(headerPath)) {
        const QString reason = files::writeWhole(levelPath, bytesOf(level_));
        return reason.isEmpty() ? QString() : levelPath + QStringLiteral(": ") + reason;
    }
    return files::writePair(levelPath, bytesOf(level_), headerPath, bytesOf(header_));
}

QByteArray LevelDocument::levelHash() const {
    return QCryptographicHash::hash(bytesOf(level_), QCryptographicHash::Sha256).toHex();
}
