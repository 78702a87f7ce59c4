#pragma once

// The main window: the classic panel at the top left (preview, file commands,
// player count, generation with its progress display) and the workbench
// around it (script editor, seed and Live mode, status line).

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "DrawMap.h"
#include "GenerationRun.h"
#include "PreviewBox.h"
#include "ScriptEditor.h"

class Alerts;
class FairnessView;
class TestSeedsDialog;
class FileDialogs;
class WindowSettings;
struct WindowState;
namespace analysis {
struct LevelFigures;
}

class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int MinZoom = 3;  // pixels per cell
    static constexpr int MaxZoom = 8;

    // Opens on `state` (its level image is reset to an empty level); every
    // dialog, message box and beep goes through `dialogs` and `alerts`, and
    // what is remembered between sessions through `settings`.
    MainWindow(WindowState& state, FileDialogs& dialogs, Alerts& alerts, WindowSettings& settings);
    ~MainWindow() override;

    // Drag state of the preview: the pointer at the last applied step and
    // the scroll offsets in pixels, each within the picture (0-383 at 3
    // pixels per cell).
    float dragFromX = 0;
    float dragFromY = 0;
    std::int16_t scrollX = 0;
    std::int16_t scrollY = 0;
    bool dragging = false;

    // Opens a script into the editor (asking about unsaved edits first) or a
    // level into the preview, as for a file named on the command line or
    // dropped on the window.
    void openFile(const QString& path);

signals:
    // After a generation has ended and the window shows its outcome.
    void generationFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void cyclePlayers();
    void generate();
    void stopGeneration();
    void setLiveMode(bool on);
    void scheduleLiveRun();
    void runLive();
    void copySeed();
    void showProgress();
    void newScript();
    void openScript();
    bool saveScript();
    bool saveScriptAs();
    void scriptEdited();
    void checkScript();
    void reloadScriptFromDisk();
    void openLevel();
    void saveLevel();
    void pressOnPreview(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void moveOnPreview(Qt::MouseButtons buttons, float x, float y);
    void releaseOnPreview(Qt::MouseButton button, float x, float y);
    void leavePreview();
    void showScrolledPreview();
    void copySelection();
    void outlineEditedLine();
    void setZoom(int pixelsPerCell);
    void fillRecentMenu();

private:
    void layOutClassicPanel();
    // Places the classic controls: as they have always been at 3 pixels per
    // cell, moved right and down by as much as a zoomed preview grows.
    void placeClassicControls();
    void layOutWorkbench();
    void connectHandlers();

    std::optional<std::uint32_t> typedSeed() const;
    void startRun(std::optional<std::uint32_t> seed, bool live);
    // Starts a run with the seed in the box; a run still going is stopped
    // first, and this one starts when it has ended.
    void startOrReplaceRun(bool live);
    void takeProgress(const std::string& log, int percent);
    void showOutcome(const GenerationResult& result);

    int pictureSize() const;
    // preview::drawMap into levelPicture, then the whole of it into preview, unscrolled.
    void showNewLevel();
    void showRolled(int sx, int sy);
    std::optional<QPoint> cellAt(float x, float y, bool clampToBox) const;
    void extendSelection(float x, float y);

    void loadLevelFile(const QString& path);
    void showLevelSummary(const analysis::LevelFigures& figures);
    void setPlayers(std::uint8_t players);
    // The seed test and the fairness panel (MainWindowAnalysis.cpp).
    void setUpAnalysis();
    // A pane below the level summary, under the classic panel.
    void addStatisticsPane(QWidget* pane);
    void openTestSeeds();
    void showSweepRun(std::uint32_t seed, std::uint8_t players);
    QString saveLevelPair(const QString& levelPath);
    QString levelFolder() const;
    // Asks what to do with unsaved script edits; false when the user keeps them.
    bool settleUnsavedScript();
    void loadScriptFile(const QString& path);
    bool writeScript(const QString& path);
    void watchScript(const QString& path);
    void stopWatchingScript();
    QString scriptFolder() const;
    void showScriptName();

    WindowState& state_;
    FileDialogs& dialogs_;
    Alerts& alerts_;
    WindowSettings& settings_;
    GenerationRun run_;
    bool replacing_ = false;          // the run being stopped is followed by another
    bool replacementIsLive_ = false;  // and that one comes from Live mode
    bool liveRun_ = false;            // the run going or last ended came from Live mode
    QDateTime runStarted_;
    QString reportBeforeRun_;  // what the report box showed for the level on screen
    std::string progressLog_;  // as of the last progress step
    int progressPercent_ = 0;
    QString scriptPath_;         // the script file in the editor; empty for the built-in script
    bool scriptWasCut_ = false;  // the editor got only part of that file
    QFileSystemWatcher scriptWatcher;
    QTimer reloadTimer;  // lets a program writing the script finish before it is read

    std::int16_t dragStepX = 0;
    std::int16_t dragStepY = 0;
    int pixelsPerCell_ = MinZoom;
    bool showingStartPicture_ = true;
    int shownScrollX_ = 0;  // how the visible box's picture is rolled
    int shownScrollY_ = 0;
    bool selecting_ = false;  // a Shift-drag is selecting cells
    QPoint selectionAnchor_;

    // The classic panel, at the window's top left.
    QWidget classicPanel{this};
    PreviewBox preview{&classicPanel};
    // Off-screen drawing of the last preview::drawMap, never shown itself.
    preview::Picture levelPicture{preview::PictureSize, preview::PictureSize};
    QPushButton openLevelButton{&classicPanel};
    QPushButton saveLevelButton{&classicPanel};
    QPushButton openScriptButton{&classicPanel};
    QPushButton playersButton{&classicPanel};
    QLineEdit scriptNameBox{&classicPanel};
    QGroupBox statsFrame{&classicPanel};
    QPlainTextEdit runReport{&statsFrame};
    QPushButton generateButton{&classicPanel};
    QLabel dragHint{&classicPanel};
    QProgressBar progressBar{&classicPanel};
    QLabel resultLine{&classicPanel};
    QTimer progressTimer{this};
    QTimer dragRefreshTimer{this};

    // Keyboard shortcuts of the classic buttons.
    QAction openLevelAction{this};
    QAction openScriptAction{this};
    QAction saveLevelAction{this};
    QAction generateAction{this};

    // The workbench beside and below the classic panel.
    QToolBar scriptBar{this};
    QToolButton recentButton{this};
    QMenu recentMenu{this};
    QAction testSeedsAction_{QStringLiteral("Test Seeds\u2026"), this};
    FairnessView* fairnessView_ = nullptr;        // owned by the statistics area it is placed in
    TestSeedsDialog* testSeedsDialog_ = nullptr;  // made on first use, a child of the window
    QAction newScriptAction{QStringLiteral("New Script"), this};
    QAction saveScriptAction{QStringLiteral("Save Script"), this};
    QAction saveScriptAsAction{QStringLiteral("Save Script As\u2026"), this};
    QToolBar runBar{this};
    QAction stopAction{QStringLiteral("Stop"), this};
    QLineEdit seedBox{this};
    QAction copySeedAction{QStringLiteral("Copy"), this};
    QCheckBox keepSeedBox{QStringLiteral("Keep seed"), this};
    QCheckBox liveBox{QStringLiteral("Live"), this};
    QTimer liveTimer;
    QSpinBox zoomBox{this};
    QAction zoomInAction{QStringLiteral("Zoom In"), this};
    QAction zoomOutAction{QStringLiteral("Zoom Out"), this};
    ScriptEditor scriptEditor{this};
    QListWidget problemList{this};
    QGroupBox statisticsArea{this};
    QLabel levelSummary{&statisticsArea};

    QStatusBar statusLine{this};
    QLabel cellReadout{this};
    QLabel lineAreaLabel{this};
    QLineEdit selectionBox{this};
    QAction copySelectionAction{QStringLiteral("Copy"), this};
    QToolButton copySelectionButton{this};
};
