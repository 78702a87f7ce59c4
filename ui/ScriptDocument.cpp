#include "ScriptDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QWidget>

#include "Alerts.h"
#include "DefaultScript.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "ScriptText.h"
#include "WindowSettings.h"
#include "files/LevelFiles.h"

using files::bytesOf;

namespace {

const QString ScriptFilter = QStringLiteral("Random Map Scripts (*.TXT);;All files (*)");

// The bundled examples: beside the program on Windows, in the data folder of
// an installed program, in the source tree of a build folder inside it.
QString examplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {program + QStringLiteral("/examples"), program + QStringLiteral("/../share/quenlor-rmg/examples"),
          program + QStringLiteral("/../../examples")})
        if (QFileInfo(candidate + QStringLiteral("/archipelago.txt")).isFile()) return QDir::cleanPath(candidate);
    return {};
}

}  // namespace

ScriptDocument::ScriptDocument(Alerts& alerts, FileDialogs& dialogs, WindowSettings& settings, QWidget* dialogParent)
    : QObject(dialogParent), alerts_(alerts), dialogs_(dialogs), settings_(settings), dialogParent_(dialogParent) {
    text_.setDocumentLayout(&layout_);
    reloadTimer_.setSingleShot(true);
    reloadTimer_.setInterval(150);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &reloadTimer_, qOverload<>(&QTimer::start));
    connect(&reloadTimer_, &QTimer::timeout, this, &ScriptDocument::reloadFromDisk);
    connect(&text_, &QTextDocument::modificationChanged, this, &ScriptDocument::nameChanged);
}

std::string ScriptDocument::script() const { return scriptOf(text_); }

void ScriptDocument::setScript(const std::string& bytes) {
    text_.setPlainText(editorTextOf(bytes));
    text_.setModified(false);
}

// Only the part that differs is replaced, so that a cursor outside it, the
// editor's among them, stays where it was.
void ScriptDocument::replaceScript(const std::string& bytes) {
    const QString before = text_.toPlainText();
    const QString after = editorTextOf(bytes);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QTextCursor changed(&text_);
    changed.setPosition(static_cast<int>(prefix));
    changed.setPosition(static_cast<int>(before.size() - suffix), QTextCursor::KeepAnchor);
    changed.insertText(after.mid(prefix, after.size() - prefix - suffix));
}

QString ScriptDocument::name() const {
    return path_.isEmpty() ? QStringLiteral("(built-in)") : QFileInfo(path_).fileName();
}

bool ScriptDocument::settleUnsaved() {
    if (!isModified()) return true;
    const QString named = path_.isEmpty() ? QStringLiteral("The built-in script")
                                          : QStringLiteral("The script '") + name() + QStringLiteral("'");
    switch (
        alerts_.askAboutUnsavedEdits(dialogParent_, named + QStringLiteral(" has unsaved edits.\nSave them first?"))) {
        case Alerts::UnsavedEdits::Save:
            return save();
        case Alerts::UnsavedEdits::Discard:
            return true;
        case Alerts::UnsavedEdits::Cancel:
            break;
    }
    return false;
}

// A new script starts as the built-in one, so that it makes a level at once;
// the file that was open is no longer watched or written.
void ScriptDocument::newScript() {
    if (!settleUnsaved()) return;
    stopWatching();
    path_.clear();
    wasCut_ = false;
    setScript(defaultScript());
    emit nameChanged();
}

void ScriptDocument::open() {
    QCoreApplication::processEvents();
    if (!settleUnsaved()) return;
    const QString path = dialogs_.openFile(dialogParent_, QStringLiteral("Open"), startFolder(), ScriptFilter);
    if (!path.isEmpty()) load(path);
}

bool ScriptDocument::openFile(const QString& path) { return settleUnsaved() && load(path); }

// The folder of the script in the editor, else of the last script opened or
// saved, else the bundled examples, else the program's own.
QString ScriptDocument::startFolder() const {
    for (const QString& script : {path_, settings_.lastScript()}) {
        const QString folder = QFileInfo(script).absolutePath();
        if (!script.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    const QString examples = examplesFolder();
    return examples.isEmpty() ? QCoreApplication::applicationDirPath() : examples;
}

bool ScriptDocument::load(const QString& path) {
    QString reason;
    const auto read = files::readScript(path, reason);
    if (!read) {
        alerts_.message(dialogParent_, files::openingError(path, reason));
        return false;
    }
    setScript(read->text);
    path_ = path;
    wasCut_ = read->cut;
    watch(path);
    settings_.addRecentScript(path);
    emit nameChanged();
    if (read->truncated)
        alerts_.message(dialogParent_, QStringLiteral("Script cut to its first ") +
                                           QString::number(files::ScriptByteLimit) + QStringLiteral(" bytes!\n") +
                                           path);
    return true;
}

// A script cut when it was read is not the whole file: saving it over that
// file loses the rest, so that is asked first.
bool ScriptDocument::save() {
    if (path_.isEmpty()) return saveAs();
    if (wasCut_ &&
        !alerts_.confirm(dialogParent_, QStringLiteral("The script was cut when it was read: saving replaces\n") +
                                            path_ + QStringLiteral("\nwith the part read. Save anyway?")))
        return false;
    return write(path_);
}

bool ScriptDocument::saveAs() {
    const QString path = dialogs_.saveFile(dialogParent_, QStringLiteral("Save Script"),
                                           path_.isEmpty() ? startFolder() : path_, ScriptFilter);
    return !path.isEmpty() && write(path);
}

// Whole and atomic, with CR LF line ends, through the writer every save uses.
bool ScriptDocument::write(const QString& path) {
    const std::string bytes = script();
    const QString reason = files::writeWhole(path, bytesOf(bytes));
    if (!reason.isEmpty()) {
        alerts_.message(dialogParent_, QStringLiteral("Error Saving!\n") + path + QStringLiteral(": ") + reason);
        return false;
    }
    path_ = path;
    wasCut_ = false;
    text_.setModified(false);
    watch(path);
    settings_.addRecentScript(path);
    emit nameChanged();
    emit statusMessage(QStringLiteral("Script saved: ") + path);
    if (bytes.size() > files::ScriptByteLimit)
        alerts_.message(dialogParent_,
                        QStringLiteral("The script is longer than ") + QString::number(files::ScriptByteLimit) +
                            QStringLiteral(" bytes: Open Script and quenlor-rmg-cli read only its first ") +
                            QString::number(files::ScriptByteLimit) + QStringLiteral(".\n") + path);
    return true;
}

void ScriptDocument::watch(const QString& path) {
    stopWatching();
    watcher_.addPath(path);
}

void ScriptDocument::stopWatching() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
}

// A file replaced by renaming (as this window and most editors save) is a new
// file to the watcher, so the path is watched again. Edits in the editor win:
// the file is reloaded only when there are none, and Ctrl+Z takes a reload
// back like any edit.
void ScriptDocument::reloadFromDisk() {
    if (path_.isEmpty()) return;
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
    if (isModified()) return;
    QString reason;
    const auto read = files::readScript(path_, reason);
    if (!read || read->text == script()) return;
    replaceScript(read->text);
    text_.setModified(false);
    wasCut_ = read->cut;
    emit nameChanged();
    emit statusMessage(QStringLiteral("Script read again: ") + name() + QStringLiteral(" changed on disk"));
}
