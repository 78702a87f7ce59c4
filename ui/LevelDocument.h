#pragma once

// The level on screen: its bytes and header, the run that made it (seed,
// players, script and which line placed each object) or the file it came
// from, and whether it was generated and not saved since. The level file
// commands Open and Save, with their questions, belong here.

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "LevelOrigin.h"
#include "LineStart.h"

class Alerts;
class FileDialogs;
class WindowSettings;
class QWidget;
struct FinishedRun;

class LevelDocument : public QObject {
    Q_OBJECT

public:
    // Starts on an empty level: 192137 zero bytes and no header.
    LevelDocument(Alerts& alerts, FileDialogs& dialogs, WindowSettings& settings, QWidget* dialogParent);

    const std::string& level() const { return level_; }
    // 616 bytes after a generation; empty before, and for a level opened without one.
    const std::string& header() const { return header_; }
    const std::string& resultText() const { return resultText_; }
    const std::string& statsText() const { return statsText_; }
    // What made the level on screen: known for a generated level, and for a
    // level this window saved and finds unchanged.
    const std::optional<LevelOrigin>& origin() const { return origin_; }
    // The level file opened or saved last; empty for a level generated since.
    QString path() const { return path_; }
    // A generated level not saved since.
    bool isUnsaved() const { return unsaved_; }
    // The line that placed the object in record `slot`; 0 when not known.
    int placingLine(int slot) const;
    // Line `line` (1-based) of the script the level was generated with, as written.
    QString scriptLine(int line) const;

    // Takes the level of a run that ended on its own (a stopped run leaves the
    // level on screen as it was).
    void takeRun(const FinishedRun& run);

    // Asks what to do with a generated level not saved: false when the
    // designer keeps it. `losing` names what would lose it ("quitting").
    bool settleUnsaved(const QString& losing);
    // The Open dialog, then openFile().
    void open();
    // Opens the level at `path` with its header file, after settleUnsaved().
    bool openFile(const QString& path);
    // The Save dialog on the next free LEVLnnnn.DAT of the folder, then the pair.
    bool save();

signals:
    // New level bytes.
    void changed();
    // A level read from a file (changed() comes too).
    void opened();
    // The file or the unsaved mark changed.
    void fileChanged();
    // A short report for the status line.
    void statusMessage(const QString& text);

private:
    bool load(const QString& path);
    QString saveLevelPair(const QString& levelPath);
    QString openFolder() const;
    QString suggestedSavePath() const;
    QByteArray levelHash() const;

    Alerts& alerts_;
    FileDialogs& dialogs_;
    WindowSettings& settings_;
    QWidget* dialogParent_;
    std::string level_;
    std::string header_;
    std::string resultText_;
    std::string statsText_;
    std::optional<LevelOrigin> origin_;
    std::vector<LineStart> lineStarts_;
    std::string script_;  // that the level was generated with
    QString path_;
    bool unsaved_ = false;
};
