#pragma once

// The main window: file commands, player count, generation with its progress
// display, and the draggable map preview.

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

#include "DrawMap.h"
#include "PreviewBox.h"

class Alerts;
class FileDialogs;
class Generator;
struct WindowState;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Opens on `state` (its level image is reset to an empty level);
    // every dialog, message box and beep goes through `dialogs` and `alerts`.
    MainWindow(WindowState& state, FileDialogs& dialogs, Alerts& alerts);
    ~MainWindow() override;

    // Drag state of the preview: the pointer at the last applied step and
    // the scroll offsets in pixels, each 0-383.
    float dragFromX = 0;
    float dragFromY = 0;
    std::int16_t scrollX = 0;
    std::int16_t scrollY = 0;
    bool dragging = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cyclePlayers();
    void generate();
    void showProgress();
    void openScript();
    void openLevel();
    void saveLevel();
    void pressOnPreview(Qt::MouseButton button, float x, float y);
    void moveOnPreview(Qt::MouseButtons buttons, float x, float y);
    void releaseOnPreview(Qt::MouseButton button, float x, float y);
    void showScrolledPreview();

private:
    void layOutControls();
    void connectHandlers();
    // DrawMap into levelPicture, then the whole of it into preview, unscrolled.
    void showNewLevel();
    QString saveLevelPair(const QString& levelPath);
    QString levelFolder() const;

    WindowState& state_;
    FileDialogs& dialogs_;
    Alerts& alerts_;
    std::unique_ptr<Generator> generator_;
    bool generating_ = false;
    std::string progressLog_;  // as of the last progress step
    int progressPercent_ = 0;
    QString lastLevelPath_;  // where Save proposes to write: the level last opened or saved
    std::int16_t dragStepX = 0;
    std::int16_t dragStepY = 0;

    PreviewBox preview{this};
    // Off-screen drawing of the last DrawMap, never shown itself.
    preview::Picture levelPicture{preview::PictureSize, preview::PictureSize};
    QPushButton openLevelButton{this};
    QPushButton saveLevelButton{this};
    QPushButton openScriptButton{this};
    QPushButton playersButton{this};
    QLineEdit scriptNameBox{this};
    QGroupBox statsFrame{this};
    QPlainTextEdit runReport{&statsFrame};
    QPushButton generateButton{this};
    QLabel dragHint{this};
    QProgressBar progressBar{this};
    QLabel resultLine{this};
    QTimer progressTimer{this};
    QTimer dragRefreshTimer{this};
};
