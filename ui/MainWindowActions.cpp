// The window's commands: each is an action with its keys, listed in the menu
// bar, the most used also on the tool bar, whose buttons Tab reaches too.

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>
#include <QUrl>

#include "MainWindow.h"
#include "WindowSettings.h"

namespace {

// Ties one of the window's own actions to its object name, its keys and its tip, so the whole
// command table can be set up in a single loop by setUp.
struct Command {
    QAction& action;
    const char* name;
    QList<QKeySequence> keys;
    const char* tip;
};

// Gives the action every key in the list but names only the first in the tooltip. For example, the
// tip "Copy the seed" with Ctrl+Shift+C becomes the tooltip "Copy the seed (Ctrl+Shift+C)" in the
// platform's own spelling. The status tip keeps the bare text.
void setUp(const Command& command) {
    command.action.setObjectName(QString::fromLatin1(command.name));
    command.action.setShortcuts(command.keys);
    // With no keys, as for About, the tooltip is just the tip. For Zoom In, only the standard zoom
    // key is named, not the extra Ctrl+=.
    const QString keys =
        command.keys.isEmpty()
            ? QString()
            : QStringLiteral(" (") + command.keys.front().toString(QKeySequence::NativeText) + QStringLiteral(")");
    command.action.setToolTip(QString::fromLatin1(command.tip) + keys);
    command.action.setStatusTip(QString::fromLatin1(command.tip));
}

// Turns a combination such as CTRL | Qt::Key_N into the one-chord QKeySequence that a Command's
// key list holds.
QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }

// Where the script reference is: beside the program's examples when
// installed, in the source tree of a build folder inside it.
QString referencePage() {
    const QString program = QCoreApplication::applicationDirPath();
    // The candidates are tried in this order and the first that is a real file wins. cleanPath
    // folds the ".." steps, so the page opens under a plain path.
    for (const QString& candidate : {program + QStringLiteral("/docs/scripting.md"),
                                     program + QStringLiteral("/../share/doc/quenlor-rmg/scripting.md"),
                                     program + QStringLiteral("/../../docs/scripting.md")})
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
    // Empty when no candidate exists; createActions then disables the reference command.
    return {};
}

}  // namespace

// Builds every command, then sets its checkable state and its first state from the settings, then
// connects it to the part that does the work. The actions are members, so the array below holds
// only references to them. It must run before createToolBar, which copies tooltips that setUp
// writes here.
void MainWindow::createActions() {
    using Qt::ALT;
    using Qt::CTRL;
    using Qt::SHIFT;
    const Command commands[] = {
        {newScriptAction_, "newScriptAction", {keys(CTRL | Qt::Key_N)}, "Start a new script from the built-in one"},
        {openScriptAction_, "openScriptAction", {keys(CTRL | SHIFT | Qt::Key_O)}, "Open a script file into the editor"},
        {saveScriptAction_, "saveScriptAction", {keys(CTRL | SHIFT | Qt::Key_S)}, "Save the script in the editor"},
        {saveScriptAsAction_, "saveScriptAsAction", {keys(CTRL | ALT | Qt::Key_S)}, "Save the script under a new name"},
        {openLevelAction_, "openLevelAction", {keys(CTRL | Qt::Key_O)}, "Open a level file onto the map"},
        {saveLevelAction_, "saveLevelAction", {keys(CTRL | Qt::Key_S)}, "Save the level file and its header file"},
        {quitAction_, "quitAction", {keys(CTRL | Qt::Key_Q)}, "Close the window"},
        {undoAction_, "undoAction", {QKeySequence::Undo}, "Take back the last edit of the script"},
        {redoAction_, "redoAction", {QKeySequence::Redo}, "Make the edit taken back again"},
        {findAction_, "findAction", {QKeySequence::Find}, "Find a text in the script"},
        {findNextAction_, "findNextAction", {keys(Qt::Key_F3)}, "Find the text again"},
        {findPreviousAction_, "findPreviousAction", {keys(SHIFT | Qt::Key_F3)}, "Find the text before the cursor"},
        {goToLineAction_, "goToLineAction", {keys(CTRL | Qt::Key_G)}, "Go to a line of the script"},
        {toggleCommentAction_,
         "toggleCommentAction",
         {keys(CTRL | Qt::Key_Slash)},
         "Make the selected lines comments, or lines again"},
        {quickFixAction_, "quickFixAction", {keys(CTRL | Qt::Key_Period)}, "Repair the finding at the cursor"},
        {completeAction_, "completeAction", {keys(CTRL | Qt::Key_Space)}, "Complete the command keyword"},
        {nextProblemAction_, "nextProblemAction", {keys(Qt::Key_F8)}, "Go to the next finding of the checker"},
        {previousProblemAction_,
         "previousProblemAction",
         {keys(SHIFT | Qt::Key_F8)},
         "Go to the previous finding of the checker"},
        {copySelectionAction_,
         "copySelectionAction",
         {QKeySequence::Copy},
         "Copy the selected cells as x1,y1,x2,y2 (Ctrl+C on the map)"},
        {generateAction_, "generateAction", {keys(Qt::Key_F5)}, "Run the script in the editor"},
        {stopAction_, "stopAction", {keys(Qt::Key_Escape)}, "Stop the running generation"},
        {playersAction_, "playersAction", {keys(CTRL | Qt::Key_P)}, "Choose the next player count: ?, 1, 2, 3, 4"},
        {editSeedAction_, "editSeedAction", {keys(Qt::Key_F6)}, "Type a seed: Enter generates with it"},
        {keepSeedAction_,
         "keepSeedAction",
         {keys(CTRL | SHIFT | Qt::Key_K)},
         "Generate with the seed in the box instead of a new one"},
        {liveAction_,
         "liveAction",
         {keys(CTRL | SHIFT | Qt::Key_L)},
         "Generate again with the seed in the box after each pause in editing"},
        {copySeedAction_, "copySeedAction", {keys(CTRL | SHIFT | Qt::Key_C)}, "Copy the seed"},
        {testSeedsAction_,
         "testSeedsAction",
         {keys(CTRL | Qt::Key_T)},
         "Run the script over many seeds and compare the players' starts"},
        {askBeforeReplacingAction_,
         "askBeforeReplacingAction",
         {},
         "Ask before Generate replaces a generated level that is not saved"},
        {zoomInAction_, "zoomInAction", {QKeySequence::ZoomIn, keys(CTRL | Qt::Key_Equal)}, "Show the map larger"},
        {zoomOutAction_, "zoomOutAction", {QKeySequence::ZoomOut}, "Show the map smaller"},
        {fitAction_, "fitAction", {keys(CTRL | Qt::Key_0)}, "Show the whole map as large as the window allows"},
        {classicZoomAction_, "classicZoomAction", {keys(CTRL | Qt::Key_1)}, "Show the map at 3 pixels per cell"},
        {rectangleToolAction_,
         "rectangleToolAction",
         {keys(CTRL | Qt::Key_R)},
         "Drag on the map to select cells and write them into the line being edited"},
        {focusMapAction_, "focusMapAction", {keys(CTRL | SHIFT | Qt::Key_M)}, "Move the keyboard to the map"},
        {focusEditorAction_, "focusEditorAction", {keys(CTRL | SHIFT | Qt::Key_E)}, "Move the keyboard to the editor"},
        {treesLayer_, "treesLayer", {keys(CTRL | ALT | Qt::Key_1)}, "Show the trees on the map"},
        {wildiesLayer_, "wildiesLayer", {keys(CTRL | ALT | Qt::Key_2)}, "Show the wildies on the map"},
        {sitesLayer_, "sitesLayer", {keys(CTRL | ALT | Qt::Key_3)}, "Show the players' reincarnation sites"},
        {headsLayer_, "headsLayer", {keys(CTRL | ALT | Qt::Key_4)}, "Show the stone heads with their markers"},
        {customLayer_, "customLayer", {keys(CTRL | ALT | Qt::Key_5)}, "Show the custom objects"},
        {referenceAction_, "referenceAction", {keys(Qt::Key_F1)}, "Open the script language's reference"},
        {aboutAction_, "aboutAction", {}, "What this program is"},
    };
    // Every action except Copy Selected Cells is also added to the window itself. The menu bar and
    // tool bar only show these actions; they don't own them.
    for (const Command& command : commands) {
        setUp(command);
        if (&command.action != &copySelectionAction_) addAction(&command.action);  // keys work without the menu bar
    }
    // Ctrl+C copies the cells only on the map; elsewhere it is the editor's Copy.
    copySelectionAction_.setShortcutContext(Qt::WidgetShortcut);
    // Attaching the action to the map is what makes its widget-context shortcut fire, and only
    // while the map has focus.
    map_.addAction(&copySelectionAction_);
    // Both start disabled.
    copySelectionAction_.setEnabled(false);
    stopAction_.setEnabled(false);

    // These become checkable before the setChecked calls below, because Qt ignores setChecked on
    // an action that cannot be checked.
    for (QAction* toggle : {&keepSeedAction_, &liveAction_, &askBeforeReplacingAction_, &rectangleToolAction_,
                            &treesLayer_, &wildiesLayer_, &sitesLayer_, &headsLayer_, &customLayer_})
        toggle->setCheckable(true);
    // Restored before any toggled signal is connected. This way, restoring does not write the
    // value back to the settings or call setLayers. It also does not reach the Live check box,
    // which createToolBar sets on its own.
    liveAction_.setChecked(settings_.liveMode());
    askBeforeReplacingAction_.setChecked(settings_.askBeforeReplacingLevel());
    const preview::ObjectLayers layers = settings_.objectLayers();
    treesLayer_.setChecked(layers.trees);
    wildiesLayer_.setChecked(layers.wildies);
    sitesLayer_.setChecked(layers.sites);
    headsLayer_.setChecked(layers.heads);
    customLayer_.setChecked(layers.customObjects);
    // The page is looked up once, here. If it appears later, the command stays disabled until the
    // next start.
    referenceAction_.setEnabled(!referencePage().isEmpty());

    // The editor is fetched once for the direct connections. The lambdas below fetch it again when
    // they run.
    ScriptEditor& editor = scriptPanel_.editor();
    connect(&newScriptAction_, &QAction::triggered, &script_, &ScriptDocument::newScript);
    connect(&openScriptAction_, &QAction::triggered, &script_, &ScriptDocument::open);
    connect(&saveScriptAction_, &QAction::triggered, &script_, &ScriptDocument::save);
    connect(&saveScriptAsAction_, &QAction::triggered, &script_, &ScriptDocument::saveAs);
    connect(&openLevelAction_, &QAction::triggered, &level_, &LevelDocument::open);
    connect(&saveLevelAction_, &QAction::triggered, &level_, &LevelDocument::save);
    connect(&quitAction_, &QAction::triggered, this, &QWidget::close);
    connect(&undoAction_, &QAction::triggered, &editor, &QPlainTextEdit::undo);
    connect(&redoAction_, &QAction::triggered, &editor, &QPlainTextEdit::redo);
    connect(&findAction_, &QAction::triggered, &scriptPanel_, &ScriptPanel::showFind);
    // findNext's flag is false for the forward search and true for Find Previous.
    connect(&findNextAction_, &QAction::triggered, &scriptPanel_, [this] { scriptPanel_.findNext(false); });
    connect(&findPreviousAction_, &QAction::triggered, &scriptPanel_, [this] { scriptPanel_.findNext(true); });
    connect(&goToLineAction_, &QAction::triggered, &scriptPanel_, &ScriptPanel::showGoToLine);
    connect(&toggleCommentAction_, &QAction::triggered, &editor, &ScriptEditor::toggleComment);
    // showQuickFixes reports whether it had anything to offer. When it had nothing, only the
    // status line answers.
    connect(&quickFixAction_, &QAction::triggered, this, [this] {
        if (!scriptPanel_.editor().showQuickFixes()) showStatus(QStringLiteral("No quick fix for the cursor's line"));
    });
    connect(&completeAction_, &QAction::triggered, &editor, &ScriptEditor::complete);
    // One lambda serves both directions; forward is fixed when it is built, by comparing the
    // action with Next Problem.
    for (QAction* action : {&nextProblemAction_, &previousProblemAction_})
        connect(action, &QAction::triggered, this, [this, forward = action == &nextProblemAction_] {
            ScriptEditor& at = scriptPanel_.editor();
            // When there is no finding, only the message appears, and the cursor and focus stay
            // where they were.
            if (!at.goToFinding(forward)) return showStatus(QStringLiteral("The checker finds nothing to point out"));
            at.setFocus();
            // positionInBlock counts from 0, so one is added to get the checker's column. A cursor
            // at the start of a line asks for column 1. Only the first finding there is described.
            const auto here = at.diagnosticsAt(at.cursorLine(), at.textCursor().positionInBlock() + 1);
            if (!here.empty())
                showStatus(QStringLiteral("Line %1: %2")
                               .arg(at.cursorLine())
                               .arg(QString::fromLatin1(script::describe(here.front()))));
        });
    // An empty selection box leaves the clipboard untouched rather than clearing it.
    connect(&copySelectionAction_, &QAction::triggered, this, [this] {
        if (!selectionBox_.text().isEmpty()) QGuiApplication::clipboard()->setText(selectionBox_.text());
    });
    connect(&generateAction_, &QAction::triggered, this, &MainWindow::generate);
    connect(&stopAction_, &QAction::triggered, &run_, &GenerationRun::stop);
    connect(&playersAction_, &QAction::triggered, &runPanel_, &RunPanel::cyclePlayers);
    // Selecting the whole seed means typed digits replace the old seed instead of joining it.
    connect(&editSeedAction_, &QAction::triggered, this, [this] {
        seedBox_.setFocus();
        seedBox_.selectAll();
    });
    // The action and the check box follow each other both ways. The echo stops because setChecked
    // with an unchanged value emits no toggled.
    connect(&keepSeedAction_, &QAction::toggled, &keepSeedBox_, &QCheckBox::setChecked);
    connect(&keepSeedBox_, &QCheckBox::toggled, &keepSeedAction_, &QAction::setChecked);
    connect(&liveAction_, &QAction::toggled, &liveBox_, &QCheckBox::setChecked);
    connect(&liveBox_, &QCheckBox::toggled, &liveAction_, &QAction::setChecked);
    connect(&copySeedAction_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(seedBox_.text()); });
    connect(&testSeedsAction_, &QAction::triggered, this, [this] {
        // Opened, it tests the player count chosen; open, it keeps the designer's ticks.
        if (!testSeedsDock_.isVisible()) testSeeds_.setPlayerChoice(runPanel_.players());
        // A script never saved has no path, so its name stands in as the label the panel shows.
        testSeeds_.setScript(script_.script(), script_.path().isEmpty() ? script_.name() : script_.path());
        testSeedsDock_.show();
        testSeedsDock_.raise();
    });
    // Each toggle is stored at once, not when the window closes.
    connect(&askBeforeReplacingAction_, &QAction::toggled, this,
            [this](bool ask) { settings_.setAskBeforeReplacingLevel(ask); });
    connect(&zoomInAction_, &QAction::triggered, &map_, &MapView::zoomIn);
    connect(&zoomOutAction_, &QAction::triggered, &map_, &MapView::zoomOut);
    connect(&fitAction_, &QAction::triggered, &map_, &MapView::fitToView);
    // ClassicZoom is the 3-pixels-per-cell size the menu entry names.
    connect(&classicZoomAction_, &QAction::triggered, this, [this] { map_.setZoom(MapView::ClassicZoom); });
    // Checked means the rectangle tool; unchecked goes back to panning.
    connect(&rectangleToolAction_, &QAction::toggled, this,
            [this](bool on) { map_.setTool(on ? MapView::Tool::Rectangle : MapView::Tool::Pan); });
    connect(&focusMapAction_, &QAction::triggered, &map_, [this] { map_.setFocus(); });
    // The dock is shown first, since a hidden editor cannot take the keyboard.
    connect(&focusEditorAction_, &QAction::triggered, this, [this] {
        scriptDock_.show();
        scriptPanel_.editor().setFocus();
    });
    // Any of the five layer toggles leads to the same setLayers call.
    for (QAction* layer : {&treesLayer_, &wildiesLayer_, &sitesLayer_, &headsLayer_, &customLayer_})
        connect(layer, &QAction::toggled, this, &MainWindow::setLayers);
    connect(&referenceAction_, &QAction::triggered, this,
            [] { QDesktopServices::openUrl(QUrl::fromLocalFile(referencePage())); });
    // The version shown is the application's own, as set on QCoreApplication.
    connect(&aboutAction_, &QAction::triggered, this, [this] {
        QMessageBox::about(this, QStringLiteral("Random Map Generator"),
                           QStringLiteral("<b>Random Map Generator</b> %1<p>Edit level scripts for Quenlor, "
                                          "generate and save levels.</p>")
                               .arg(QCoreApplication::applicationVersion()));
    });
}

// The menus hold the same action objects as the window, the tool bar and the panels, so a change
// to an action shows everywhere.
void MainWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({&newScriptAction_, &openScriptAction_, &saveScriptAction_, &saveScriptAsAction_});
    file->addSeparator();
    file->addActions({&openLevelAction_, &saveLevelAction_});
    file->addSeparator();
    recentMenu_.setObjectName(QStringLiteral("recentMenu"));
    file->addMenu(&recentMenu_);
    // The recent list is rebuilt each time it opens, so it always matches the settings at that
    // moment.
    connect(&recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    file->addSeparator();
    file->addAction(&quitAction_);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({&undoAction_, &redoAction_});
    edit->addSeparator();
    edit->addActions({&findAction_, &findNextAction_, &findPreviousAction_, &goToLineAction_});
    edit->addSeparator();
    edit->addActions({&toggleCommentAction_, &quickFixAction_, &completeAction_});
    edit->addSeparator();
    edit->addActions({&nextProblemAction_, &previousProblemAction_});
    edit->addSeparator();
    edit->addAction(&copySelectionAction_);

    QMenu* run = menuBar()->addMenu(QStringLiteral("&Run"));
    run->addActions({&generateAction_, &stopAction_});
    run->addSeparator();
    run->addActions({&playersAction_, &editSeedAction_, &keepSeedAction_, &liveAction_, &copySeedAction_});
    run->addSeparator();
    run->addAction(&testSeedsAction_);
    run->addSeparator();
    run->addAction(&askBeforeReplacingAction_);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({&zoomInAction_, &zoomOutAction_, &fitAction_, &classicZoomAction_});
    view->addSeparator();
    view->addAction(&rectangleToolAction_);
    layersMenu_.setObjectName(QStringLiteral("layersMenu"));
    layersMenu_.addActions({&treesLayer_, &wildiesLayer_, &sitesLayer_, &headsLayer_, &customLayer_});
    view->addMenu(&layersMenu_);
    view->addSeparator();
    view->addActions({&focusMapAction_, &focusEditorAction_});
    view->addSeparator();
    // Each panel's show/hide entry is the dock's own toggle action. Its checked state therefore
    // follows the dock, however the dock was closed.
    const struct {
        QDockWidget& dock;
        Qt::Key key;
    } panels[] = {{scriptDock_, Qt::Key_1},
                  {problemsDock_, Qt::Key_2},
                  {runDock_, Qt::Key_3},
                  {levelDock_, Qt::Key_4},
                  {testSeedsDock_, Qt::Key_5}};
    for (const auto& panel : panels) {
        QAction* toggle = panel.dock.toggleViewAction();
        // Alt+Shift+1 to 5 doesn't collide with Ctrl+Alt+1 to 5 for the layers or Ctrl+0 and
        // Ctrl+1 for zoom. For example, the Level panel toggles with Alt+Shift+4.
        toggle->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | panel.key));
        view->addAction(toggle);
    }
    view->addAction(toolBar_.toggleViewAction());

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({&referenceAction_, &aboutAction_});
}

void MainWindow::createToolBar() {
    // QMainWindow::saveState matches tool bars by object name, so this name lets the remembered
    // layout find the bar again.
    toolBar_.setObjectName(QStringLiteral("toolBar"));
    // Short names: the classic buttons of the Run panel keep the long ones.
    toolBar_.addActions({&newScriptAction_, &saveScriptAction_, &saveScriptAsAction_});
    // Icon text changes only the button's label; the menu entry keeps the full text.
    saveScriptAsAction_.setIconText(QStringLiteral("Save As"));
    toolBar_.addSeparator();
    toolBar_.addActions({&generateAction_, &stopAction_});
    generateAction_.setIconText(QStringLiteral("Generate"));
    // Parented to the tool bar, which deletes the label with itself. The buddy ties the label to
    // the seed box.
    auto* seedLabel = new QLabel(QStringLiteral("Seed"), &toolBar_);
    seedLabel->setBuddy(&seedBox_);
    seedLabel->setContentsMargins(6, 0, 4, 0);
    toolBar_.addWidget(seedLabel);
    seedBox_.setObjectName(QStringLiteral("seedBox"));
    seedBox_.setToolTip(
        QStringLiteral("The seed of the level on screen; type one and press Enter to generate with it (F6)"));
    // Wide enough for the largest 32-bit seed, 4294967295, plus 16 pixels of room.
    seedBox_.setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);
    toolBar_.addWidget(&seedBox_);
    toolBar_.addAction(&copySeedAction_);
    copySeedAction_.setIconText(QStringLiteral("Copy"));
    keepSeedBox_.setObjectName(QStringLiteral("keepSeedBox"));
    // Copies the tooltip that setUp already finished, so it also names the key.
    keepSeedBox_.setToolTip(keepSeedAction_.toolTip());
    toolBar_.addWidget(&keepSeedBox_);
    liveBox_.setObjectName(QStringLiteral("liveBox"));
    liveBox_.setToolTip(liveAction_.toolTip());
    // Set directly because the action's restored state at createActions came before the two were
    // connected.
    liveBox_.setChecked(settings_.liveMode());
    toolBar_.addWidget(&liveBox_);
    toolBar_.addSeparator();
    auto* zoomLabel = new QLabel(QStringLiteral("Zoom"), &toolBar_);
    zoomLabel->setBuddy(&zoomBox_);
    zoomLabel->setContentsMargins(6, 0, 4, 0);
    toolBar_.addWidget(zoomLabel);
    zoomBox_.setObjectName(QStringLiteral("zoomBox"));
    // The box allows only the zoom range the map accepts.
    zoomBox_.setRange(MapView::MinZoom, MapView::MaxZoom);
    zoomBox_.setSuffix(QStringLiteral(" px"));
    zoomBox_.setToolTip(QStringLiteral("Pixels per cell of the map (Ctrl+wheel, Ctrl++ and Ctrl+-, Ctrl+0 fits)"));
    toolBar_.addWidget(&zoomBox_);
    toolBar_.addActions({&fitAction_, &rectangleToolAction_});
    fitAction_.setIconText(QStringLiteral("Fit"));
    rectangleToolAction_.setIconText(QStringLiteral("Rectangle"));
    toolBar_.addSeparator();
    toolBar_.addAction(&testSeedsAction_);
    // Every button can be reached with Tab, not only with the mouse.
    for (QAction* action : toolBar_.actions())
        if (auto* button = qobject_cast<QToolButton*>(toolBar_.widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
    // The remaining lines only change the label and focus of buttons the tool bar made for
    // actions. Added widgets such as the labels and boxes fail the QToolButton cast and keep their
    // own focus policy.
    addToolBar(Qt::TopToolBarArea, &toolBar_);
}

// Newest first; a script asks about unsaved edits before it replaces them.
void MainWindow::fillRecentMenu() {
    // Rebuilt from scratch each time, so entries from an earlier showing never pile up.
    recentMenu_.clear();
    const auto section = [this](const QString& title, const QStringList& paths) {
        recentMenu_.addSection(title);
        for (const QString& path : paths) {
            // Each entry is labelled with the file name and carries the full path as its tooltip.
            // It opens through openFile, which decides between level and script again.
            QAction* entry = recentMenu_.addAction(QFileInfo(path).fileName(), this, [this, path] { openFile(path); });
            entry->setToolTip(path);
        }
        // A section with no files still shows its title, followed by a disabled "(none)" line.
        if (paths.isEmpty()) recentMenu_.addAction(QStringLiteral("(none)"))->setEnabled(false);
    };
    section(QStringLiteral("Scripts"), settings_.recentScripts());
    section(QStringLiteral("Levels"), settings_.recentLevels());
}
