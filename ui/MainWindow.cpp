// The window's parts and how they meet: each connection says which part
// tells which, and the few steps that need two parts at once live here.

#include "MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>

#include "Alerts.h"
#include "DefaultScript.h"
#include "FileDialogs.h"
#include "ShownText.h"
#include "UnstorableCharacters.h"
#include "WindowSettings.h"
#include "analysis/FigureWording.h"
#include "level/LevelLayout.h"
#include "script/LineRectangle.h"
#include "script/RectangleEdit.h"

namespace {

// Room for the map at 3 pixels per cell, an editor of 60 columns and the
// classic controls; fits a 1280 x 800 screen.
constexpr QSize DefaultSize(1240, 760);
// How long showStatus leaves a message on the status line: 8000 ms, that is 8 seconds.
constexpr int StatusShownMs = 8000;

// A rectangle as "xMin,yMin,xMax,yMax", such as "3,4,10,12": the form of the selection box and of
// the line-area label.
QString rectangleText(const script::CellRectangle& cells) {
    return QStringLiteral("%1,%2,%3,%4").arg(cells.xMin).arg(cells.yMin).arg(cells.xMax).arg(cells.yMax);
}

}  // namespace

MainWindow::MainWindow(FileDialogs& dialogs, Alerts& alerts, WindowSettings& settings)
    : dialogs_(dialogs),
      alerts_(alerts),
      settings_(settings),
      script_(alerts, dialogs, settings, this),
      level_(alerts, dialogs, settings, this),
      testSeeds_(dialogs, alerts, this) {
    setObjectName(QStringLiteral("mainWindow"));
    script_.setObjectName(QStringLiteral("scriptDocument"));
    level_.setObjectName(QStringLiteral("levelDocument"));
    map_.setObjectName(QStringLiteral("mapView"));
    problems_.setObjectName(QStringLiteral("problemList"));
    runPanel_.setObjectName(QStringLiteral("runPanel"));
    levelPanel_.setObjectName(QStringLiteral("levelPanel"));
    testSeeds_.setObjectName(QStringLiteral("testSeedsPanel"));
    setCentralWidget(&map_);
    setDockNestingEnabled(true);
    setAcceptDrops(true);

    // Actions come first because the parts built next use them; createStatusBar, for one, gives
    // copySelectionAction_ to the Copy button.
    createActions();
    createDocks();
    createMenus();
    createToolBar();
    createStatusBar();
    connectScript();
    connectLevel();
    connectRuns();
    connectMap();

    script_.setScript(defaultScript());  // checked and outlined as any edit is
    // The zoom box takes its value from the map rather than from the settings, so it shows the
    // zoom the map actually took.
    map_.setZoom(settings_.zoom().value_or(MapView::ClassicZoom));
    zoomBox_.setValue(map_.zoom());
    // Reads the layer check boxes once, so the map starts with them and the settings hold them.
    setLayers();
    run_.setLiveMode(settings_.liveMode());
    showTitle();
    // Comes last: restoreState can only place docks that have already been added.
    restoreLayout();
}

MainWindow::~MainWindow() = default;

void MainWindow::createDocks() {
    const struct {
        QDockWidget& dock;
        const char* name;
        QWidget& panel;
        Qt::DockWidgetArea area;
    } docks[] = {
        {scriptDock_, "scriptDock", scriptPanel_, Qt::RightDockWidgetArea},
        {problemsDock_, "problemsDock", problems_, Qt::RightDockWidgetArea},
        {runDock_, "runDock", runPanel_, Qt::LeftDockWidgetArea},
        {levelDock_, "levelDock", levelPanel_, Qt::LeftDockWidgetArea},
        {testSeedsDock_, "testSeedsDock", testSeeds_, Qt::BottomDockWidgetArea},
    };
    for (const auto& dock : docks) {
        // restoreState finds docks by object name, so a saved layout applies only while these
        // names stay the same.
        dock.dock.setObjectName(QString::fromLatin1(dock.name));
        dock.dock.setWidget(&dock.panel);
        addDockWidget(dock.area, &dock.dock);
    }
    // A layout restored later can show it again if it was open when the window last closed.
    testSeedsDock_.hide();  // until Test Seeds is asked for
}

void MainWindow::createStatusBar() {
    QStatusBar* line = statusBar();
    line->setObjectName(QStringLiteral("statusLine"));
    runStatus_.setObjectName(QStringLiteral("runStatus"));
    runStatus_.hide();
    line->addPermanentWidget(&runStatus_);
    cellReadout_.setObjectName(QStringLiteral("cellReadout"));
    // Sized for the widest readout, so the permanent widgets beside it do not shift as the pointer
    // moves.
    cellReadout_.setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Cell 127, 127   height 65535   ")));
    cellReadout_.setToolTip(
        QStringLiteral("The cell under the pointer: x, y as scripts count them, its height and objects"));
    line->addPermanentWidget(&cellReadout_);
    lineAreaLabel_.setObjectName(QStringLiteral("lineAreaLabel"));
    lineAreaLabel_.setToolTip(
        QStringLiteral("The cells the command of the edited line works within, outlined in yellow"));
    line->addPermanentWidget(&lineAreaLabel_);
    auto* selectionLabel = new QLabel(QStringLiteral("Cells:"), this);
    selectionLabel->setBuddy(&selectionBox_);
    line->addPermanentWidget(selectionLabel);
    selectionBox_.setObjectName(QStringLiteral("selectionBox"));
    selectionBox_.setReadOnly(true);
    selectionBox_.setPlaceholderText(QStringLiteral("x1,y1,x2,y2"));
    selectionBox_.setToolTip(
        QStringLiteral("Shift-drag on the map, or drag with the rectangle tool, to select cells; they are written "
                       "into the line being edited"));
    // Wide enough for the longest rectangle, 127,127,127,127, plus 16 pixels of margin.
    selectionBox_.setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("127,127,127,127")) + 16);
    line->addPermanentWidget(&selectionBox_);
    copySelectionButton_.setObjectName(QStringLiteral("copySelectionButton"));
    copySelectionButton_.setDefaultAction(&copySelectionAction_);
    copySelectionButton_.setText(QStringLiteral("Copy"));
    line->addPermanentWidget(&copySelectionButton_);
}

void MainWindow::connectScript() {
    ScriptEditor& editor = scriptPanel_.editor();
    connect(&script_, &ScriptDocument::nameChanged, this, &MainWindow::showTitle);
    connect(&script_, &ScriptDocument::statusMessage, this, &MainWindow::showStatus);
    connect(&scriptPanel_, &ScriptPanel::statusMessage, this, &MainWindow::showStatus);
    // Every edit, the default script set in the constructor included, re-checks the script, asks
    // run_ to schedule a Live run and outlines the cursor's line again.
    connect(script_.textDocument(), &QTextDocument::contentsChanged, this, [this] {
        checkScript();
        run_.scheduleLive();
        outlineEditedLine();
    });
    // Moving the cursor changes only which line's rectangle is outlined; nothing is re-checked.
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::outlineEditedLine);
    connect(&editor, &ScriptEditor::filesDropped, this, [this](const QStringList& paths) {
        // Each dropped path goes through openFile, which decides between a level and a script.
        for (const QString& path : paths) openFile(path);
    });
    // The finding's line and column; focus returns to the editor so the designer can type there at
    // once.
    connect(&problems_, &ProblemList::findingChosen, this, [this](int line, int column) {
        scriptPanel_.editor().goToLine(line, column);
        scriptPanel_.editor().setFocus();
    });
    connect(&runPanel_, &RunPanel::openScriptClicked, &script_, &ScriptDocument::open);
}

void MainWindow::connectLevel() {
    connect(&level_, &LevelDocument::changed, this, &MainWindow::showLevel);
    connect(&level_, &LevelDocument::opened, this,
            [this] { runPanel_.showLevelStatistics(shownText(level_.statsText())); });
    connect(&level_, &LevelDocument::fileChanged, this, &MainWindow::showTitle);
    connect(&level_, &LevelDocument::statusMessage, this, &MainWindow::showStatus);
    connect(&runPanel_, &RunPanel::openLevelClicked, &level_, &LevelDocument::open);
    connect(&runPanel_, &RunPanel::saveLevelClicked, &level_, &LevelDocument::save);
    // The script dock may be hidden; it is shown before the editor jumps to the line.
    connect(&levelPanel_, &LevelPanel::lineChosen, this, [this](int line) {
        scriptDock_.show();
        scriptPanel_.editor().goToLine(line);
        scriptPanel_.editor().setFocus();
    });
}

void MainWindow::connectRuns() {
    // run_ calls back for its request when it starts; `live` selects the seed rule in runRequest.
    run_.setRequestSource([this](bool live) { return runRequest(live); });
    connect(&runPanel_, &RunPanel::generateClicked, this, &MainWindow::generate);
    connect(&runPanel_, &RunPanel::playersCycled, this, [this] {
        checkScript();  // the findings depend on the player count
        run_.scheduleLive();
    });
    connect(&runPanel_, &RunPanel::runProgressed, this, &MainWindow::showRunProgress);
    // While a run goes, Generate is off and Stop on; showRunOutcome switches them back.
    connect(&run_, &GenerationRun::started, this, [this] {
        generateAction_.setEnabled(false);
        stopAction_.setEnabled(true);
        runStatus_.setText(QStringLiteral("Generating..."));
        runStatus_.show();
    });
    connect(&run_, &GenerationRun::finished, this, &MainWindow::showRunOutcome);
    // A seed typed or pasted is meant to be used, and Enter uses it.
    connect(&seedBox_, &QLineEdit::textEdited, this, [this] { keepSeedBox_.setChecked(true); });
    connect(&seedBox_, &QLineEdit::returnPressed, this, [this] {
        keepSeedBox_.setChecked(true);
        generate();
    });
    connect(&liveBox_, &QCheckBox::toggled, this, [this](bool on) {
        // Saved for the next session and applied to the run at once.
        settings_.setLiveMode(on);
        run_.setLiveMode(on);
    });
    connect(&testSeeds_, &TestSeedsPanel::showRun, this, &MainWindow::showTestRun);
    connect(&testSeeds_, &TestSeedsPanel::reportWritten, this,
            [this](const QString& path) { showStatus(QStringLiteral("Seed test report saved: ") + path); });
}

void MainWindow::connectMap() {
    connect(&map_, &MapView::readoutChanged, &cellReadout_, &QLabel::setText);
    // Zoom changes coming from the map reach the box and the settings. When the box then emits
    // nothing (its value is unchanged), the two connections do not loop.
    connect(&map_, &MapView::zoomChanged, this, [this](int pixelsPerCell) {
        zoomBox_.setValue(pixelsPerCell);
        settings_.setZoom(pixelsPerCell);
    });
    connect(&zoomBox_, &QSpinBox::valueChanged, &map_, [this](int pixelsPerCell) { map_.setZoom(pixelsPerCell); });
    connect(&map_, &MapView::cellsSelected, this, &MainWindow::writeCellsIntoLine);
    // A refused selection leaves nothing to copy, so the box is emptied and Copy turned off.
    connect(&map_, &MapView::selectionRefused, this, [this](const QString& reason) {
        selectionBox_.clear();
        copySelectionAction_.setEnabled(false);
        showStatus(reason);
    });
    connect(&map_, &MapView::objectClicked, this, &MainWindow::showObject);
    connect(&map_, &MapView::emptyCellClicked, &levelPanel_, &LevelPanel::clearObject);
}

// The panels as they were left; the first time, a size that fits the screen.
void MainWindow::restoreLayout() {
    const QRect screenArea = screen()->availableGeometry();
    // The default size shrinks to 90% of the screen's free area when that is smaller: on a 1366 x
    // 728 area, 1240 x 760 becomes 1229 x 655.
    resize(DefaultSize.boundedTo(screenArea.size() * 9 / 10));
    move(screenArea.center() - rect().center());
    // Dock sizes for a first start; restoreGeometry and restoreState below replace them with what
    // settings saved, if anything.
    resizeDocks({&runDock_, &scriptDock_}, {250, 440}, Qt::Horizontal);
    resizeDocks({&runDock_, &levelDock_}, {330, 400}, Qt::Vertical);
    resizeDocks({&scriptDock_, &problemsDock_}, {520, 140}, Qt::Vertical);
    restoreGeometry(settings_.windowGeometry());
    restoreState(settings_.windowLayout());
}

// A file dropped anywhere on the window, the editor included, opens.
void MainWindow::openFile(const QString& path) {
    const QFileInfo file(path);
    // A name ending in .dat in any case, or a file of exactly a level image's size, is opened as a
    // level; anything else as a script. So LEVL0001.DAT opens as a level, and so does a .txt file
    // of that exact size.
    if (file.suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0 ||
        file.size() == static_cast<qint64>(level::ImageBytes))
        level_.openFile(path);
    else
        script_.openFile(path);
}

RunRequest MainWindow::runRequest(bool live) const {
    RunRequest request;
    request.script = script_.script();  // as edited, saved or not
    request.players = runPanel_.players();
    // Without Keep seed every run takes a new seed from the clock; Live runs
    // keep the seed on screen, so that only the edit changes the level.
    request.seed = live || keepSeedBox_.isChecked() ? typedSeed() : std::nullopt;
    // The file holds the run's script only when there are no unsaved edits.
    request.scriptPath = script_.isModified() ? QString() : script_.path();
    return request;
}

// The seed in the box, when it is one: 0 to 4294967295.
std::optional<std::uint32_t> MainWindow::typedSeed() const {
    // Empty text or the em dash shown for an unknown origin fails the parse and gives no seed; "
    // 42 " gives 42 after trimming; 4294967296 parses but is over 32 bits and gives no seed.
    bool ok = false;
    const qulonglong value = seedBox_.text().trimmed().toULongLong(&ok);
    if (!ok || value > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

void MainWindow::generate() {
    // A second request while a run is going is dropped.
    if (run_.running()) return;
    // The unsaved-level question is asked only when the setting for it is on; "a new run" names
    // what would lose the level.
    if (settings_.askBeforeReplacingLevel() && !level_.settleUnsaved(QStringLiteral("a new run"))) return;
    run_.generate();
}

// A run of the test, made again here with its seed kept in the seed box, so
// that the level on screen is the one the row describes.
void MainWindow::showTestRun(std::uint32_t seed, std::uint8_t players) {
    // The player count is changed first and the script re-checked, because the findings depend on
    // the count.
    if (players != runPanel_.players()) {
        runPanel_.setPlayers(players);
        checkScript();
        showStatus(QStringLiteral("Players set to %1 for seed %2, as the test ran it")
                       .arg(QString::fromStdString(analysis::playersLabel(players)))
                       .arg(seed));
    }
    seedBox_.setText(QString::number(seed));
    keepSeedBox_.setChecked(true);
    // Called on run_ directly, not through generate(), so neither the running check nor the
    // unsaved-level question there applies.
    run_.generateReplacing();
}

void MainWindow::showRunProgress(const RunProgress& progress) {
    scriptPanel_.editor().markRunningLine(progress.line);
    const QString seconds = QString::number(static_cast<double>(progress.milliseconds) / 1000.0, 'f', 1);
    const QTextBlock line = script_.textDocument()->findBlockByNumber(progress.line - 1);
    runStatus_.setText(
        progress.line > 0 && line.isValid()
            ? QStringLiteral("Line %1: %2   %3 s").arg(progress.line).arg(line.text().trimmed().left(40), seconds)
            : QStringLiteral("Generating...   %1 s").arg(seconds));
}

void MainWindow::showRunOutcome(const FinishedRun& run) {
    ScriptEditor& editor = scriptPanel_.editor();
    generateAction_.setEnabled(true);
    stopAction_.setEnabled(false);
    runStatus_.hide();
    // 0 clears the running-line mark set by showRunProgress.
    editor.markRunningLine(0);
    const GenerationResult& result = run.result;
    // A stopped run hands nothing to the document. For any other outcome, a failed-line mark of 0
    // clears the mark of an earlier failure.
    if (!result.stopped()) {
        level_.takeRun(run);
        // A Live run comes while the designer types: its failing line is
        // marked, but the cursor stays where they are typing.
        editor.markFailedLine(result.outcome == RunOutcome::ScriptFailed ? result.errorLine : 0, !run.live);
        if (!run.live && !result.resultText.empty()) alerts_.beep();  // not after every pause in typing
    }
    // Sent for every outcome, a stopped run included.
    emit generationFinished();
}

void MainWindow::checkScript() {
    // The checker's findings plus marks for unstorable characters; the list gets a copy, and the
    // editor then takes the vector itself.
    std::vector<script::Diagnostic> found =
        withUnstorableCharacters(script::checkScript(script_.script(), runPanel_.players()), *script_.textDocument());
    problems_.setDiagnostics(found);
    scriptPanel_.editor().setDiagnostics(std::move(found));
    // The seed test gets the script's path, or its name when it was never saved.
    testSeeds_.setScript(script_.script(), script_.path().isEmpty() ? script_.name() : script_.path());
}

// The rectangle of the line the editor's cursor is on, as its command reads it.
void MainWindow::outlineEditedLine() {
    const ScriptEditor& editor = scriptPanel_.editor();
    const QString line = editor.textCursor().block().text();
    // The rectangle reader works on bytes; toLatin1 turns characters outside Latin-1 into '?'.
    const auto cells = script::rectangleOfLine(line.toLatin1().toStdString());
    // The map gets no rectangle and the label empties when the line has none.
    map_.setLineRectangle(cells);
    lineAreaLabel_.setText(
        cells ? QStringLiteral("Line %1 covers %2").arg(editor.cursorLine()).arg(rectangleText(*cells)) : QString());
}

// Into the rectangle of the line being edited, as one edit Ctrl+Z takes back.
void MainWindow::writeCellsIntoLine(const script::CellRectangle& cells) {
    selectionBox_.setText(rectangleText(cells));
    copySelectionAction_.setEnabled(true);
    ScriptEditor& editor = scriptPanel_.editor();
    const QTextBlock block = editor.textCursor().block();
    const auto written = script::lineWithRectangle(block.text().toLatin1().toStdString(), cells);
    // lineWithRectangle gives the rewritten line, or nothing when the line has no rectangle; the
    // cells then stay in the box for Copy.
    if (!written) {
        showStatus(QStringLiteral("Cells %1: line %2 has no rectangle to write them into; Copy puts them on the "
                                  "clipboard")
                       .arg(rectangleText(cells))
                       .arg(block.blockNumber() + 1));
        return;
    }
    // The cursor selects from the start to the end of the block, and one insertText replaces the
    // whole line, so it is a single undo step.
    QTextCursor edit(block);
    edit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit.insertText(QString::fromLatin1(*written));
    showStatus(QStringLiteral("Line %1 now covers %2 (Ctrl+Z takes it back)")
                   .arg(block.blockNumber() + 1)
                   .arg(rectangleText(cells)));
}

void MainWindow::showObject(int slot) {
    // 0 when the placing line is unknown; scriptLine(0) is passed anyway, and LevelPanel ignores
    // the text in that case.
    const int line = level_.placingLine(slot);
    levelPanel_.showObject(level_, slot, level_.scriptLine(line));
    levelDock_.show();
    const level::StoredObject object = level::objectInSlot(level_.level(), slot);
    showStatus(
        QStringLiteral("Record %1 at %2, %3%4")
            .arg(slot)
            .arg(object.x())
            .arg(object.y())
            .arg(line > 0 ? QStringLiteral(", placed by line %1: ").arg(line) + level_.scriptLine(line) : QString()));
}

// The script's file with its unsaved mark, then the level's file.
void MainWindow::showTitle() {
    // With a level file the title ends in its file name followed by the program's name; otherwise
    // in the program's name alone.
    const QString levelPart = level_.path().isEmpty() ? QStringLiteral("Random Map Generator")
                                                      : QFileInfo(level_.path()).fileName() +
                                                            QStringLiteral(" - Quenlor Random Map Generator");
    QString scriptPart;
    // The script part is left out only for the built-in script with no edits; a '*' marks unsaved
    // edits, and the run panel's name follows the same rule.
    if (!script_.path().isEmpty() || script_.isModified())
        scriptPart =
            script_.name() + (script_.isModified() ? QStringLiteral("*") : QString()) + QStringLiteral(" \u2014 ");
    setWindowTitle(scriptPart + levelPart);
    QString named;
    if (!script_.path().isEmpty())
        named = QStringLiteral("Script - '") + script_.name() + QStringLiteral("'");
    else if (script_.isModified())
        named = QStringLiteral("Script - (built-in)");
    if (script_.isModified()) named += QStringLiteral(" *");
    runPanel_.setScriptName(named);
}

void MainWindow::showLevel() {
    map_.showLevel(level_.level());
    // A selection belonged to the level before, so it is dropped along with Copy.
    selectionBox_.clear();
    copySelectionAction_.setEnabled(false);
    levelPanel_.showLevel(level_);
    // The em dash for an unknown origin is not a number, so typedSeed reads it as no seed.
    seedBox_.setText(level_.origin() ? QString::number(level_.origin()->seed) : QStringLiteral("\u2014"));
}

void MainWindow::setLayers() {
    preview::ObjectLayers layers;
    layers.trees = treesLayer_.isChecked();
    layers.wildies = wildiesLayer_.isChecked();
    layers.sites = sitesLayer_.isChecked();
    layers.heads = headsLayer_.isChecked();
    layers.customObjects = customLayer_.isChecked();
    map_.setLayers(layers);
    // Both the map and the settings are updated, so the layers shown are the layers remembered.
    settings_.setObjectLayers(layers);
}

void MainWindow::showStatus(const QString& text) { statusBar()->showMessage(text, StatusShownMs); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // A drag is accepted if at least one URL is a local file; dropEvent then opens every local
    // file in order and skips the rest.
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) openFile(url.toLocalFile());
    event->acceptProposedAction();
}

// Unsaved script edits and an unsaved level are asked about first. A run
// still going is stopped, and its thread ends with the window.
void MainWindow::closeEvent(QCloseEvent* event) {
    // The script is asked about first; a No to either keeps the window open, and nothing below
    // happens.
    if (!script_.settleUnsaved() || !level_.settleUnsaved(QStringLiteral("quitting"))) {
        event->ignore();
        return;
    }
    // Geometry and layout are stored only once closing goes ahead; restoreLayout reads them back.
    settings_.setWindowGeometry(saveGeometry());
    settings_.setWindowLayout(saveState());
    // The run is stopped and the seed test waited for before the base class closes the window.
    run_.stop();
    testSeeds_.stopAndWait();
    QMainWindow::closeEvent(event);
}
