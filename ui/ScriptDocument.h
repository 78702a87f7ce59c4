#pragma once

// The script being written: its text (the editor shows and edits it), the
// file it belongs to, whether it has unsaved edits, and the file commands
// New, Open, Save and Save As with their questions. A file changed by another
// program is read again while there are no edits of the window's own.

#include <QFileSystemWatcher>
#include <QObject>
#include <QPlainTextDocumentLayout>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <string>

class Alerts;
class FileDialogs;
class WindowSettings;
class QWidget;

class ScriptDocument : public QObject {
    Q_OBJECT

public:
    // Dialogs and questions appear over `dialogParent`.
    ScriptDocument(Alerts& alerts, FileDialogs& dialogs, WindowSettings& settings, QWidget* dialogParent);

    QTextDocument* textDocument() { return &text_; }

    // The text as the generator takes it: one byte per character, CR LF line ends.
    std::string script() const;
    // A new text, with a new undo history.
    void setScript(const std::string& bytes);
    // The whole text replaced as one edit that Ctrl+Z takes back.
    void replaceScript(const std::string& bytes);

    QString path() const { return path_; }
    // The file's name, or "(built-in)" for a script that belongs to no file.
    QString name() const;
    bool isModified() const { return text_.isModified(); }

    // Asks what to do with unsaved edits; false when the designer keeps them.
    bool settleUnsaved();
    // The built-in script, belonging to no file until it is saved.
    void newScript();
    // The Open Script dialog, then openFile().
    void open();
    // Reads the script at `path` into the editor, after settleUnsaved().
    bool openFile(const QString& path);
    bool save();
    bool saveAs();

signals:
    // The file or the unsaved-edit mark changed.
    void nameChanged();
    // A short report for the status line.
    void statusMessage(const QString& text);

private:
    bool load(const QString& path);
    bool write(const QString& path);
    void watch(const QString& path);
    void stopWatching();
    void reloadFromDisk();
    QString startFolder() const;

    Alerts& alerts_;
    FileDialogs& dialogs_;
    WindowSettings& settings_;
    QWidget* dialogParent_;
    QTextDocument text_;
    QPlainTextDocumentLayout layout_{&text_};
    QString path_;         // empty for the built-in script
    bool wasCut_ = false;  // the editor got only part of that file
    QFileSystemWatcher watcher_;
    QTimer reloadTimer_;  // lets a program writing the script finish before it is read
};
