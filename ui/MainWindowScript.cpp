// The script in the editor and its file: New Script, Open Script, Save Script
// and Save Script As, the unsaved-edit marker and questions, the checker's findings as
// one types, and reloading when another program changes the file.

#include <QCoreApplication>
#include <QFileInfo>

#include "Alerts.h"
#include "DefaultScript.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "UnstorableCharacters.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "files/LevelFiles.h"

using files::bytesOf;

namespace {

const QString ScriptFilter = QStringLiteral("Random Map Scripts (*.TXT)");

}  // namespace

void MainWindow::showScriptName() {
    const bool edited = scriptEditor.document()->isModified();
    QString text;
    if (!scriptPath_.isEmpty())
        text = QStringLiteral("Script - '") + QFileInfo(scriptPath_).fileName() + QStringLiteral("'");
    else if (edited)
        text = QStringLiteral("Script - (built-in)");
    if (edited) text += QStringLiteral(" *");
    scriptNameBox.setText(text);
}

bool MainWindow::settleUnsavedScript() {
    if (!scriptEditor.document()->isModified()) return true;
    const QString name = scriptPath_.isEmpty()
                             ? QStringLiteral("The built-in script")
                             : QStringLiteral("The script '") + QFileInfo(scriptPath_).fileName() + QStringLiteral("'");
    switch (alerts_.askAboutUnsavedEdits(this, name + QStringLiteral(" has unsaved edits.\nSave them first?"))) {
        case Alerts::UnsavedEdits::Save:
            return saveScript();
        case Alerts::UnsavedEdits::Discard:
            return true;
        case Alerts::UnsavedEdits::Cancel:
            break;
    }
    return false;
}

// A new script starts as the built-in one, so that it makes a level at once,
// and belongs to no file until it is saved: the file that was open is no
// longer watched or written.
void MainWindow::newScript() {
    if (!settleUnsavedScript()) return;
    stopWatchingScript();
    scriptPath_.clear();
    scriptWasCut_ = false;
    scriptEditor.setScript(defaultScript());
    scriptEditor.document()->setModified(false);
    showScriptName();
}

void MainWindow::openScript() {
    QCoreApplication::processEvents();
    if (!settleUnsavedScript()) return;
    const QString path = dialogs_.openFile(this, QStringLiteral("Open"), scriptFolder(), ScriptFilter);
    if (path.isEmpty()) return;
    loadScriptFile(path);
}

// The folder of the script in the editor, else of the last script opened or
// saved, else the program's own.
QString MainWindow::scriptFolder() const {
    for (const QString& script : {scriptPath_, settings_.lastScript()}) {
        const QString folder = QFileInfo(script).absolutePath();
        if (!script.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return QCoreApplication::applicationDirPath();
}

void MainWindow::loadScriptFile(const QString& path) {
    QString reason;
    const auto script = files::readScript(path, reason);
    if (!script) {
        alerts_.message(this, files::openingError(path, reason));
        return;
    }
    scriptEditor.setScript(script->text);
    scriptEditor.document()->setModified(false);
    scriptPath_ = path;
    scriptWasCut_ = script->cut;
    watchScript(path);
    showScriptName();
    settings_.addRecentScript(path);
    if (script->truncated)
        alerts_.message(this, QStringLiteral("Script cut to its first ") + QString::number(files::ScriptByteLimit) +
                                  QStringLiteral(" bytes!\n") + path);
}

// A script cut when it was read is not the whole file: saving it over that
// file loses the rest, so that is asked first.
bool MainWindow::saveScript() {
    if (scriptPath_.isEmpty()) return saveScriptAs();
    if (scriptWasCut_ &&
        !alerts_.confirm(this, QStringLiteral("The script was cut when it was read: saving replaces\n") + scriptPath_ +
                                   QStringLiteral("\nwith the part read. Save anyway?")))
        return false;
    return writeScript(scriptPath_);
}

bool MainWindow::saveScriptAs() {
    const QString path = dialogs_.saveFile(this, QStringLiteral("Save Script"), scriptPath_, ScriptFilter);
    if (path.isEmpty()) return false;
    return writeScript(path);
}

// Whole and atomic, with CR LF line ends, through the writer every save uses.
bool MainWindow::writeScript(const QString& path) {
    const std::string script = scriptEditor.script();
    const QString reason = files::writeWhole(path, bytesOf(script));
    if (!reason.isEmpty()) {
        alerts_.message(this, QStringLiteral("Error Saving!\n") + path + QStringLiteral(": ") + reason);
        return false;
    }
    scriptPath_ = path;
    scriptWasCut_ = false;
    scriptEditor.document()->setModified(false);
    watchScript(path);
    showScriptName();
    settings_.addRecentScript(path);
    if (script.size() > files::ScriptByteLimit)
        alerts_.message(this, QStringLiteral("The script is longer than ") + QString::number(files::ScriptByteLimit) +
                                  QStringLiteral(" bytes: Open Script and quenlor-rmg-cli read only its first ") +
                                  QString::number(files::ScriptByteLimit) + QStringLiteral(".\n") + path);
    return true;
}

void MainWindow::watchScript(const QString& path) {
    stopWatchingScript();
    scriptWatcher.addPath(path);
}

void MainWindow::stopWatchingScript() {
    if (!scriptWatcher.files().isEmpty()) scriptWatcher.removePaths(scriptWatcher.files());
}

// A file replaced by renaming (as this window and most editors save) is a new
// file to the watcher, so the path is watched again. Edits in the editor win:
// the file is reloaded only when there are none, and Ctrl+Z takes a reload
// back like any edit.
void MainWindow::reloadScriptFromDisk() {
    if (scriptPath_.isEmpty()) return;
    if (!scriptWatcher.files().contains(scriptPath_) && QFileInfo::exists(scriptPath_))
        scriptWatcher.addPath(scriptPath_);
    if (scriptEditor.document()->isModified()) return;
    QString reason;
    const auto script = files::readScript(scriptPath_, reason);
    if (!script || script->text == scriptEditor.script()) return;

    const int line = scriptEditor.cursorLine();
    const int column = scriptEditor.textCursor().positionInBlock() + 1;
    scriptEditor.replaceScript(script->text);
    scriptEditor.document()->setModified(false);
    scriptWasCut_ = script->cut;
    scriptEditor.goToLine(line, column);
    showScriptName();
}

void MainWindow::scriptEdited() {
    checkScript();
    scheduleLiveRun();
}

void MainWindow::checkScript() {
    std::vector<script::Diagnostic> found =
        withUnstorableCharacters(script::checkScript(scriptEditor.script(), state_.players), *scriptEditor.document());
    problemList.clear();
    for (const script::Diagnostic& diagnostic : found) {
        auto* item = new QListWidgetItem(QStringLiteral("Line %1, column %2: %3: %4")
                                             .arg(diagnostic.line)
                                             .arg(diagnostic.column)
                                             .arg(QString::fromLatin1(script::severityName(diagnostic.severity)),
                                                  QString::fromLatin1(script::describe(diagnostic))),
                                         &problemList);
        item->setData(Qt::UserRole, diagnostic.line);
        item->setData(Qt::UserRole + 1, diagnostic.column);
    }
    if (found.empty()) {
        auto* none =
            new QListWidgetItem(QStringLiteral("The checker finds nothing to point out in this script."), &problemList);
        none->setFlags(Qt::NoItemFlags);
    }
    scriptEditor.setDiagnostics(std::move(found));
}
