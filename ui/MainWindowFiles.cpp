// The level file commands: Open and Save (the level pair), and opening any
// file given on the command line or dropped on the window. Reading never
// creates a file, and a file that cannot be read changes nothing; saving
// replaces each file whole or not at all.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string_view>

#include "Alerts.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "FairnessView.h"
#include "analysis/LevelFigures.h"
#include "MainWindow.h"
#include "ShownText.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "files/LevelFiles.h"
#include "level/LevelLayout.h"

using files::bytesOf;

namespace {

const QString OpenTitle = QStringLiteral("Open");
const QString SaveTitle = QStringLiteral("Save");
const QString LevelOpenFilter = QStringLiteral("Quenlor Level Files (LEVL*.DAT);;Level Files (*.DAT)");
const QString LevelSaveFilter = QStringLiteral("Level Files (*.DAT)");
// Where the game keeps its levels on the machines it runs on.
const QString GameLevelFolder = QStringLiteral("c:/Program Files/Marrowby/Quenlor/levels");

QString headerPathFor(const QString& levelPath) {
    return QString::fromStdString(files::headerPathFor(levelPath.toStdString()));
}

}  // namespace

// Open starts where the game keeps its levels: on Windows the folder it
// installs to, elsewhere the same folder inside the Wine prefix the game runs
// in (WINEPREFIX, else Wine's usual ~/.wine). Without the game, the folder of
// the level last opened or saved, else home.
QString MainWindow::levelFolder() const {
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

// A level is a .DAT file, or any file of exactly a level's size; anything
// else is taken for a script.
void MainWindow::openFile(const QString& path) {
    const QFileInfo file(path);
    if (file.suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0 ||
        file.size() == static_cast<qint64>(level::ImageBytes)) {
        loadLevelFile(path);
        return;
    }
    if (settleUnsavedScript()) loadScriptFile(path);
}

void MainWindow::openLevel() {
    QCoreApplication::processEvents();
    const QString path = dialogs_.openFile(this, OpenTitle, levelFolder(), LevelOpenFilter);
    if (path.isEmpty()) return;
    loadLevelFile(path);
}

// The report box shows the opened level's own statistics, counted from its
// heights and records, instead of those of the last run.
void MainWindow::loadLevelFile(const QString& path) {
    QString reason;
    const auto level = files::readHead(path, level::ImageBytes, reason);
    if (!level) {
        alerts_.message(this, files::openingError(path, reason));
        return;
    }
    // The level's own header comes with it, so a later Save writes a matching pair.
    const QString headerPath = headerPathFor(path);
    QByteArray header;
    if (QFileInfo::exists(headerPath)) {
        const auto read = files::readHead(headerPath, level::HeaderBytes, reason);
        if (!read) {
            alerts_.message(this, files::openingError(headerPath, reason));
            return;
        }
        header = read->left(static_cast<qsizetype>(level::HeaderBytes));  // a longer file's tail is ignored
    }

    state_.level = bytesOf(*level);
    state_.level.resize(level::ImageBytes, '\0');  // a shorter file leaves the rest 0, a longer one's tail goes
    state_.header = bytesOf(header);
    state_.seed.reset();
    seedBox.setText(QStringLiteral("\u2014"));  // an opened level's seed is unknown
    state_.resultText.clear();
    resultLine.hide();
    const analysis::LevelFigures figures = analysis::figuresOfLevel(state_.level, state_.header);
    state_.statsText = analysis::statisticsText(figures.statistics);
    runReport.setPlainText(shownText(state_.statsText));
    settings_.addRecentLevel(path);
    showNewLevel();
    showLevelSummary(figures);
}

// The players' sites and the records of the level on screen, whichever way it came.
void MainWindow::showLevelSummary(const analysis::LevelFigures& contents) {
    fairnessView_->setLevel(state_.level);
    QStringList sites;
    for (const PlacedSite& site : contents.sites)
        sites << QStringLiteral("player %1 at %2,%3").arg(site.player).arg(site.x).arg(site.y);
    const MapStatistics& counted = contents.statistics;
    levelSummary.setText(
        QStringLiteral(
            "Seed: %1\nSites: %2\nRecords: %3 (wildies %4, trees %5, stone heads %6)\nLand: %7 cells, %8 islands")
            .arg(state_.seed ? QString::number(*state_.seed) : QStringLiteral("\u2014"),
                 sites.isEmpty() ? QStringLiteral("none") : sites.join(QStringLiteral("; ")))
            .arg(contents.objects)
            .arg(counted.wildies)
            .arg(counted.trees)
            .arg(counted.heads)
            .arg(counted.land)
            .arg(counted.islands));
}

// A failed run leaves an unfinished level with an all-zero header, which is
// saved only when the designer says so.
void MainWindow::saveLevel() {
    if (state_.header == std::string(level::HeaderBytes, '\0') &&
        !alerts_.confirm(this, QStringLiteral("The level on screen is from a run that did not finish: its header is "
                                              "all zero.\nSave it anyway?")))
        return;
    const QString path = dialogs_.saveFile(
        this, SaveTitle, settings_.lastLevel().isEmpty() ? QDir::homePath() : settings_.lastLevel(), LevelSaveFilter);
    if (path.isEmpty()) return;
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Quenlor Random Map Generator"));

    const QString failure = saveLevelPair(path);
    if (failure.isEmpty()) settings_.addRecentLevel(path);
    alerts_.message(
        this, failure.isEmpty() ? QStringLiteral("Save Successful!") : QStringLiteral("Error Saving!\n") + failure);
}

// Empty on success, else the file that could not be saved and the reason.
// Without a header to write (no generation, or a level opened without one) an
// existing header file is left exactly as it is and only the level is
// replaced; a missing one is created empty, as a pair with the level.
QString MainWindow::saveLevelPair(const QString& levelPath) {
    const QString headerPath = headerPathFor(levelPath);
    if (state_.header.empty() && QFileInfo::exists(headerPath)) {
        const QString reason = files::writeWhole(levelPath, bytesOf(state_.level));
        return reason.isEmpty() ? QString() : levelPath + QStringLiteral(": ") + reason;
    }
    return files::writePair(levelPath, bytesOf(state_.level), headerPath, bytesOf(state_.header));
}
