#pragma once

// The main window, laid out as an editor: the map in the middle; the script
// editor, its problems, the level's figures, the classic run controls and
// the seed test as panels around it that can be moved, resized and hidden
// (their layout is remembered); a menu bar that lists every command with its
// keys, a tool bar and a status line. The window builds these parts and
// connects them; each part does its own work: ScriptDocument the script and
// its file, LevelDocument the level and its files, GenerationRun the runs,
// MapView the map.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <cstdint>
#include <optional>

#include "GenerationRun.h"
#include "LevelDocument.h"
#include "LevelPanel.h"
#include "MapView.h"
#include "ProblemList.h"
#include "RunPanel.h"
#include "ScriptDocument.h"
#include "ScriptPanel.h"
#include "TestSeedsPanel.h"

class Alerts;
class FileDialogs;
class WindowSettings;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Every dialog, message box and beep goes through `dialogs` and `alerts`,
    // and what is remembered between sessions through `settings`.
    MainWindow(FileDialogs& dialogs, Alerts& alerts, WindowSettings& settings);
    ~MainWindow() override;

    // Opens a script into the editor or a level onto the map (asking about
    // unsaved work first), as for a file named on the command line or dropped
    // on the window: a .DAT file, or any file of a level's size, is a level.
    void openFile(const QString& path);

signals:
    // After a generation has ended and the window shows its outcome.
    void generationFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // MainWindowActions.cpp: the commands, the menu bar and the tool bar.
    void createActions();
    void createMenus();
    void createToolBar();
    void fillRecentMenu();
    // MainWindow.cpp: the panels, the status line and how the parts meet.
    void createDocks();
    void createStatusBar();
    void connectScript();
    void connectLevel();
    void connectRuns();
    void connectMap();
    void restoreLayout();

    RunRequest runRequest(bool live) const;
    std::optional<std::uint32_t> typedSeed() const;
    void generate();
    void showTestRun(std::uint32_t seed, std::uint8_t players);
    void showRunProgress(const RunProgress& progress);
    void showRunOutcome(const FinishedRun& run);
    void checkScript();
    void outlineEditedLine();
    void writeCellsIntoLine(const script::CellRectangle& cells);
    void showObject(int slot);
    void showTitle();
    void showLevel();
    void setLayers();
    void showStatus(const QString& text);

    FileDialogs& dialogs_;
    Alerts& alerts_;
    WindowSettings& settings_;

    GenerationRun run_;
    ScriptDocument script_;
    LevelDocument level_;

    // Panels before what they hold: members are destroyed last first, so
    // each part leaves its panel before the panel would delete it.
    QDockWidget scriptDock_{QStringLiteral("Script"), this};
    QDockWidget problemsDock_{QStringLiteral("Problems"), this};
    QDockWidget runDock_{QStringLiteral("Run"), this};
    QDockWidget levelDock_{QStringLiteral("Level"), this};
    QDockWidget testSeedsDock_{QStringLiteral("Test Seeds"), this};
    QToolBar toolBar_{QStringLiteral("Commands"), this};
    QMenu recentMenu_{QStringLiteral("Recent Files"), this};
    QMenu layersMenu_{QStringLiteral("Layers"), this};

    MapView map_{this};
    ScriptPanel scriptPanel_{script_.textDocument(), this};
    ProblemList problems_{this};
    RunPanel runPanel_{run_, this};
    LevelPanel levelPanel_{this};
    TestSeedsPanel testSeeds_;

    QLineEdit seedBox_{this};
    QCheckBox keepSeedBox_{QStringLiteral("Keep seed"), this};
    QCheckBox liveBox_{QStringLiteral("Live"), this};
    QSpinBox zoomBox_{this};
    QLabel runStatus_{this};
    QLabel cellReadout_{this};
    QLabel lineAreaLabel_{this};
    QLineEdit selectionBox_{this};
    QToolButton copySelectionButton_{this};

    // File
    QAction newScriptAction_{QStringLiteral("&New Script"), this};
    QAction openScriptAction_{QStringLiteral("&Open Script..."), this};
    QAction saveScriptAction_{QStringLiteral("&Save Script"), this};
    QAction saveScriptAsAction_{QStringLiteral("Save Script &As..."), this};
    QAction openLevelAction_{QStringLiteral("Open &Level..."), this};
    QAction saveLevelAction_{QStringLiteral("Save Le&vel..."), this};
    QAction quitAction_{QStringLiteral("&Quit"), this};
    // Edit
    QAction undoAction_{QStringLiteral("&Undo"), this};
    QAction redoAction_{QStringLiteral("&Redo"), this};
    QAction findAction_{QStringLiteral("&Find..."), this};
    QAction findNextAction_{QStringLiteral("Find &Next"), this};
    QAction findPreviousAction_{QStringLiteral("Find &Previous"), this};
    QAction goToLineAction_{QStringLiteral("&Go to Line..."), this};
    QAction toggleCommentAction_{QStringLiteral("Toggle &Comment"), this};
    QAction quickFixAction_{QStringLiteral("&Quick Fix..."), this};
    QAction completeAction_{QStringLiteral("Complete &Command"), this};
    QAction nextProblemAction_{QStringLiteral("Ne&xt Problem"), this};
    QAction previousProblemAction_{QStringLiteral("Pre&vious Problem"), this};
    QAction copySelectionAction_{QStringLiteral("Copy Selected &Cells"), this};
    // Run
    QAction generateAction_{QStringLiteral("&Generate Random Map"), this};
    QAction stopAction_{QStringLiteral("&Stop"), this};
    QAction playersAction_{QStringLiteral("Next &Player Count"), this};
    QAction editSeedAction_{QStringLiteral("Edit S&eed"), this};
    QAction keepSeedAction_{QStringLiteral("&Keep Seed"), this};
    QAction liveAction_{QStringLiteral("&Live"), this};
    QAction copySeedAction_{QStringLiteral("&Copy Seed"), this};
    QAction testSeedsAction_{QStringLiteral("&Test Seeds..."), this};
    QAction askBeforeReplacingAction_{QStringLiteral("&Ask Before Replacing an Unsaved Level"), this};
    // View
    QAction zoomInAction_{QStringLiteral("Zoom &In"), this};
    QAction zoomOutAction_{QStringLiteral("Zoom &Out"), this};
    QAction fitAction_{QStringLiteral("&Fit Map to Window"), this};
    QAction classicZoomAction_{QStringLiteral("&Classic Size (3 Pixels per Cell)"), this};
    QAction rectangleToolAction_{QStringLiteral("&Rectangle Tool"), this};
    QAction focusMapAction_{QStringLiteral("Go to the &Map"), this};
    QAction focusEditorAction_{QStringLiteral("Go to the &Editor"), this};
    QAction treesLayer_{QStringLiteral("&Trees"), this};
    QAction wildiesLayer_{QStringLiteral("&Wildies"), this};
    QAction sitesLayer_{QStringLiteral("&Sites"), this};
    QAction headsLayer_{QStringLiteral("Stone &Heads"), this};
    QAction customLayer_{QStringLiteral("&Custom Objects"), this};
    // Help
    QAction referenceAction_{QStringLiteral("Script &Reference"), this};
    QAction aboutAction_{QStringLiteral("&About Random Map Generator"), this};
};
