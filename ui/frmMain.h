#pragma once

// The main window: file commands, player count, generation with its progress
// display, and the draggable map preview.

#include "DrawMap.h"
#include "PreviewBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class Alerts;
class FileDialogs;
class Generator;
struct Module;

class frmMain : public QWidget {
    Q_OBJECT

public:
    // Opens on `module`'s state (its level image is reset to an empty level);
    // every dialog, message box and beep goes through `dialogs` and `alerts`.
    frmMain(Module& module, FileDialogs& dialogs, Alerts& alerts);
    ~frmMain() override;

    // Drag state of the preview: the pointer at the last applied step and
    // the scroll offsets in pixels, each 0-383.
    float MousePrevX = 0;
    float MousePrevY = 0;
    std::int16_t mapXscroll = 0;
    std::int16_t mapYscroll = 0;
    bool Mousedown = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cmdPlayers_Click();
    void cmdRandomMap_Click();
    void tmrProgress_Timer();
    void Command1_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    void Picture1_MouseDown(Qt::MouseButton button, float X, float Y);
    void Picture1_MouseMove(Qt::MouseButtons buttons, float X, float Y);
    void Picture1_MouseUp(Qt::MouseButton button, float X, float Y);
    void tmrRefresh_Timer();

private:
    void layOutControls();
    void connectHandlers();
    // DrawMap into Picture2, then the whole of it into Picture1, unscrolled.
    void showNewLevel();
    QString saveLevelPair(const QString& levelPath);
    QString levelFolder() const;

    Module& module_;
    FileDialogs& dialogs_;
    Alerts& alerts_;
    std::unique_ptr<Generator> RMG;
    bool generating_ = false;
    std::string progressLog_;  // as of the last progress step
    int progressPercent_ = 0;
    QString lastLevelPath_;  // where Save proposes to write: the level last opened or saved
    std::int16_t MouseDX = 0;
    std::int16_t MouseDY = 0;

    PreviewBox Picture1{this};
    // Off-screen drawing of the last DrawMap, never shown itself.
    preview::Picture Picture2{preview::PictureSize, preview::PictureSize};
    QPushButton cmdOpen{this};
    QPushButton cmdSave{this};
    QPushButton Command1{this};
    QPushButton cmdPlayers{this};
    QLineEdit Text1{this};
    QGroupBox fraStats{this};
    QPlainTextEdit lblProgress{&fraStats};
    QPushButton cmdRandomMap{this};
    QLabel Label2{this};
    QProgressBar Progress{this};
    QLabel lblError{this};
    QTimer tmrProgress{this};
    QTimer tmrRefresh{this};
};
