// The window itself: its controls, their places and the player count. A
// generation, the preview's dragging and the file commands have files of their
// own (MainWindowGeneration.cpp, MainWindowPreview.cpp, MainWindowFiles.cpp).

#include "MainWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QMimeData>
#include <QScreen>
#include <QVBoxLayout>

#include "DefaultScript.h"
#include "StartPicture.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "level/LevelLayout.h"

namespace {

constexpr int TwipsPerPixel = 15;
// Room for the classic panel, an editor of 80 columns beside it and the
// level summary below it; fits a 1280 x 800 screen.
constexpr QSize DefaultSize(1200, 720);

// The classic panel keeps the measures its controls have always had. They are
// written in twips, the unit that panel was first laid out in (15 to a pixel
// at 96 dpi), so each control lands on the very pixel designers know it at.
QRect twips(int left, int top, int width, int height) {
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

}  // namespace

MainWindow::MainWindow(WindowState& state, FileDialogs& dialogs, Alerts& alerts, WindowSettings& settings)
    : state_(state), dialogs_(dialogs), alerts_(alerts), settings_(settings) {
    setWindowTitle(QStringLiteral("Random Map Generator"));
    // The classic panel's sizes are made for an 8-point font of 11 pixels.
    QFont layoutFont = font();
    layoutFont.setPixelSize(11);
    setFont(layoutFont);
    layOutClassicPanel();
    layOutWorkbench();
    connectHandlers();
    setUpAnalysis();

    QPalette background = preview.palette();
    background.setColor(QPalette::Window, QColor::fromRgb(preview::terrainColour(0)));
    preview.setPalette(background);
    preview.setAutoFillBackground(true);
    preview.surface() = startPicture(pictureSize());

    state_.level.assign(level::ImageBytes, '\0');
    preview::drawMap(levelPicture, state_.level);  // preview keeps the start picture until a map is shown
    progressBar.hide();
    setZoom(settings_.zoom().value_or(MinZoom));

    scriptEditor.setScript(defaultScript());  // checked and outlined as any edit is
    scriptEditor.document()->setModified(false);
    levelSummary.setText(QStringLiteral("No level yet: Generate one, or Open a level file."));

    setAcceptDrops(true);
    const QRect screenArea = screen()->availableGeometry();
    resize(DefaultSize.boundedTo(screenArea.size() * 9 / 10));
    move(screenArea.center() - rect().center());
    restoreGeometry(settings_.windowGeometry());
}

MainWindow::~MainWindow() = default;

void MainWindow::layOutClassicPanel() {
    classicPanel.setObjectName(QStringLiteral("classicPanel"));
    preview.setObjectName(QStringLiteral("preview"));

    const struct {
        QPushButton& button;
        const char* name;
        const char* text;
    } buttons[] = {
        {openLevelButton, "openLevelButton", "Open"},
        {saveLevelButton, "saveLevelButton", "Save"},
        {openScriptButton, "openScriptButton", "Open Script"},
        {playersButton, "playersButton", "? Players"},
        {generateButton, "generateButton", "Generate Random Map"},
    };
    for (const auto& control : buttons) {
        control.button.setObjectName(QString::fromLatin1(control.name));
        control.button.setText(QString::fromLatin1(control.text));
    }

    scriptNameBox.setObjectName(QStringLiteral("scriptNameBox"));
    scriptNameBox.setReadOnly(true);

    statsFrame.setObjectName(QStringLiteral("statsFrame"));
    statsFrame.setTitle(QStringLiteral("Map Stats"));
    runReport.setObjectName(QStringLiteral("runReport"));
    runReport.setReadOnly(true);
    runReport.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    runReport.setGeometry(twips(120, 240, 2415, 3135));
    QPalette buttonFace = runReport.palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    runReport.setPalette(buttonFace);

    dragHint.setObjectName(QStringLiteral("dragHint"));
    dragHint.setText(QStringLiteral("Drag the map to scroll it"));
    dragHint.setAlignment(Qt::AlignCenter);

    progressBar.setObjectName(QStringLiteral("progressBar"));
    progressBar.setRange(0, 100);
    progressBar.setTextVisible(false);

    resultLine.setObjectName(QStringLiteral("resultLine"));
    resultLine.setAlignment(Qt::AlignCenter);
    resultLine.hide();

    progressTimer.setObjectName(QStringLiteral("progressTimer"));
    progressTimer.setInterval(100);
    dragRefreshTimer.setObjectName(QStringLiteral("dragRefreshTimer"));
    dragRefreshTimer.setInterval(20);
    placeClassicControls();
}

void MainWindow::placeClassicControls() {
    const int grown = pictureSize() - preview::PictureSize;
    const auto right = [grown](QRect place) { return place.translated(grown, 0); };
    classicPanel.setFixedSize(twips(0, 0, 8595, 6195).size() + QSize(grown, grown));
    preview.setGeometry(twips(0, 0, 5820, 5820).adjusted(0, 0, grown, grown));
    openLevelButton.setGeometry(right(twips(5880, 120, 1215, 375)));
    saveLevelButton.setGeometry(right(twips(7320, 120, 1215, 375)));
    openScriptButton.setGeometry(right(twips(5880, 600, 1215, 375)));
    playersButton.setGeometry(right(twips(7320, 600, 1215, 375)));
    scriptNameBox.setGeometry(right(twips(5880, 1080, 2655, 285)));
    statsFrame.setGeometry(right(twips(5880, 1440, 2655, 3495)));
    generateButton.setGeometry(right(twips(5880, 5040, 2655, 375)));
    dragHint.setGeometry(right(twips(5880, 5520, 2655, 255)));
    // The bottom strip runs under the preview and the controls.
    progressBar.setGeometry(twips(0, 5880, 8535, 255).translated(0, grown).adjusted(0, 0, grown, 0));
    resultLine.setGeometry(twips(120, 5880, 8415, 255).translated(0, grown).adjusted(0, 0, grown, 0));
}

// The classic panel stays at the top left; everything new goes to its right.
void MainWindow::layOutWorkbench() {
    const struct {
        QAction& action;
        const char* name;
        QKeySequence keys;
    } shortcuts[] = {
        {openLevelAction, "openLevelAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {openScriptAction, "openScriptAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {saveLevelAction, "saveLevelAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {generateAction, "generateAction", QKeySequence(Qt::Key_F5)},
    };
    for (const auto& shortcut : shortcuts) {
        shortcut.action.setObjectName(QString::fromLatin1(shortcut.name));
        shortcut.action.setShortcut(shortcut.keys);
        addAction(&shortcut.action);
    }
    openLevelButton.setToolTip(QStringLiteral("Open a level file (Ctrl+O)"));
    saveLevelButton.setToolTip(QStringLiteral("Save the level file and its header file (Ctrl+S)"));
    openScriptButton.setToolTip(QStringLiteral("Open a script file into the editor (Ctrl+Shift+O)"));
    generateButton.setToolTip(QStringLiteral("Run the script in the editor (F5)"));

    scriptBar.setObjectName(QStringLiteral("scriptBar"));
    newScriptAction.setObjectName(QStringLiteral("newScriptAction"));
    newScriptAction.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    newScriptAction.setToolTip(QStringLiteral("Start a new script from the built-in one (Ctrl+N)"));
    saveScriptAction.setObjectName(QStringLiteral("saveScriptAction"));
    saveScriptAction.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveScriptAction.setToolTip(QStringLiteral("Save the script in the editor (Ctrl+Shift+S)"));
    saveScriptAsAction.setObjectName(QStringLiteral("saveScriptAsAction"));
    scriptBar.addAction(&newScriptAction);
    scriptBar.addAction(&saveScriptAction);
    scriptBar.addAction(&saveScriptAsAction);
    recentButton.setObjectName(QStringLiteral("recentButton"));
    recentButton.setText(QStringLiteral("Recent"));
    recentButton.setToolTip(QStringLiteral("Scripts and levels opened or saved lately"));
    recentButton.setPopupMode(QToolButton::InstantPopup);
    recentButton.setMenu(&recentMenu);
    recentMenu.setObjectName(QStringLiteral("recentMenu"));
    scriptBar.addWidget(&recentButton);
    scriptBar.addSeparator();
    testSeedsAction_.setObjectName(QStringLiteral("testSeedsAction"));
    testSeedsAction_.setToolTip(QStringLiteral("Run the script over many seeds and compare the players' starts"));
    testSeedsAction_.setEnabled(false);
    scriptBar.addAction(&testSeedsAction_);

    runBar.setObjectName(QStringLiteral("runBar"));
    stopAction.setObjectName(QStringLiteral("stopAction"));
    stopAction.setShortcut(Qt::Key_Escape);
    stopAction.setToolTip(QStringLiteral("Stop the running generation (Esc)"));
    stopAction.setEnabled(false);
    runBar.addAction(&stopAction);
    runBar.addSeparator();

    auto* seedLabel = new QLabel(QStringLiteral("Seed"), &runBar);
    seedLabel->setBuddy(&seedBox);
    seedLabel->setContentsMargins(4, 0, 4, 0);
    runBar.addWidget(seedLabel);
    seedBox.setObjectName(QStringLiteral("seedBox"));
    seedBox.setToolTip(QStringLiteral("The seed of the level on screen; with Keep seed, the next Generate uses it"));
    seedBox.setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);
    runBar.addWidget(&seedBox);
    copySeedAction.setObjectName(QStringLiteral("copySeedAction"));
    copySeedAction.setToolTip(QStringLiteral("Copy the seed"));
    runBar.addAction(&copySeedAction);
    keepSeedBox.setObjectName(QStringLiteral("keepSeedBox"));
    keepSeedBox.setToolTip(QStringLiteral("Generate with the seed in the box instead of a new one"));
    runBar.addWidget(&keepSeedBox);
    liveBox.setObjectName(QStringLiteral("liveBox"));
    liveBox.setToolTip(QStringLiteral("Regenerate with the seed in the box after each pause in editing"));
    liveBox.setChecked(settings_.liveMode());
    runBar.addWidget(&liveBox);
    liveTimer.setSingleShot(true);
    runBar.addSeparator();

    auto* zoomLabel = new QLabel(QStringLiteral("Zoom"), &runBar);
    zoomLabel->setBuddy(&zoomBox);
    zoomLabel->setContentsMargins(4, 0, 4, 0);
    runBar.addWidget(zoomLabel);
    zoomBox.setObjectName(QStringLiteral("zoomBox"));
    zoomBox.setRange(MinZoom, MaxZoom);
    zoomBox.setSuffix(QStringLiteral(" px/cell"));
    zoomBox.setToolTip(QStringLiteral("Pixels per cell of the map (Ctrl++ and Ctrl+-)"));
    runBar.addWidget(&zoomBox);
    zoomInAction.setObjectName(QStringLiteral("zoomInAction"));
    zoomInAction.setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction.setObjectName(QStringLiteral("zoomOutAction"));
    zoomOutAction.setShortcuts(QKeySequence::ZoomOut);
    addAction(&zoomInAction);
    addAction(&zoomOutAction);

    scriptEditor.setObjectName(QStringLiteral("scriptEditor"));
    problemList.setObjectName(QStringLiteral("problemList"));
    problemList.setMaximumHeight(110);
    problemList.setWordWrap(true);
    problemList.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 6, 6);
    column->setSpacing(2);
    column->addWidget(&scriptBar);
    column->addWidget(&runBar);
    column->addWidget(&scriptEditor, 1);
    column->addWidget(&problemList);

    statusLine.setObjectName(QStringLiteral("statusLine"));
    statusLine.setSizeGripEnabled(true);
    cellReadout.setObjectName(QStringLiteral("cellReadout"));
    cellReadout.setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Cell 127, 127   height 65535   ")));
    statusLine.addWidget(&cellReadout, 1);
    lineAreaLabel.setObjectName(QStringLiteral("lineAreaLabel"));
    lineAreaLabel.setToolTip(
        QStringLiteral("The cells the command of the edited line works within, outlined in yellow"));
    statusLine.addWidget(&lineAreaLabel);
    auto* selectionLabel = new QLabel(QStringLiteral("Shift-drag:"), this);
    selectionLabel->setBuddy(&selectionBox);
    statusLine.addPermanentWidget(selectionLabel);
    selectionBox.setObjectName(QStringLiteral("selectionBox"));
    selectionBox.setReadOnly(true);
    selectionBox.setPlaceholderText(QStringLiteral("x1,y1,x2,y2"));
    selectionBox.setToolTip(QStringLiteral("Shift-drag on the map to select cells, ready for a script line"));
    selectionBox.setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("127,127,127,127")) + 16);
    statusLine.addPermanentWidget(&selectionBox);
    copySelectionAction.setObjectName(QStringLiteral("copySelectionAction"));
    copySelectionAction.setToolTip(QStringLiteral("Copy the selected cells (Ctrl+C on the map)"));
    copySelectionAction.setShortcut(QKeySequence::Copy);
    copySelectionAction.setShortcutContext(Qt::WidgetShortcut);
    copySelectionAction.setEnabled(false);
    preview.addAction(&copySelectionAction);
    copySelectionButton.setObjectName(QStringLiteral("copySelectionButton"));
    copySelectionButton.setDefaultAction(&copySelectionAction);
    statusLine.addPermanentWidget(&copySelectionButton);

    statisticsArea.setObjectName(QStringLiteral("statisticsArea"));
    statisticsArea.setTitle(QStringLiteral("Level"));
    levelSummary.setObjectName(QStringLiteral("levelSummary"));
    levelSummary.setWordWrap(true);
    levelSummary.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    levelSummary.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* statistics = new QVBoxLayout(&statisticsArea);
    statistics->addWidget(&levelSummary);
    statistics->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    grid->addWidget(&classicPanel, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(&statisticsArea, 1, 0);
    grid->addLayout(column, 0, 1, 2, 1);
    grid->addWidget(&statusLine, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
}

void MainWindow::connectHandlers() {
    connect(&openLevelButton, &QPushButton::clicked, this, &MainWindow::openLevel);
    connect(&openLevelAction, &QAction::triggered, this, &MainWindow::openLevel);
    connect(&openScriptAction, &QAction::triggered, this, &MainWindow::openScript);
    connect(&saveLevelAction, &QAction::triggered, this, &MainWindow::saveLevel);
    connect(&generateAction, &QAction::triggered, this, &MainWindow::generate);
    connect(&recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(&saveLevelButton, &QPushButton::clicked, this, &MainWindow::saveLevel);
    connect(&openScriptButton, &QPushButton::clicked, this, &MainWindow::openScript);
    connect(&playersButton, &QPushButton::clicked, this, &MainWindow::cyclePlayers);
    connect(&generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(&stopAction, &QAction::triggered, this, &MainWindow::stopGeneration);
    connect(&copySeedAction, &QAction::triggered, this, &MainWindow::copySeed);
    // A seed typed or pasted is meant to be used.
    connect(&seedBox, &QLineEdit::textEdited, &keepSeedBox, [this] { keepSeedBox.setChecked(true); });
    connect(&liveBox, &QCheckBox::toggled, this, &MainWindow::setLiveMode);
    connect(&liveTimer, &QTimer::timeout, this, &MainWindow::runLive);
    connect(&newScriptAction, &QAction::triggered, this, &MainWindow::newScript);
    connect(&saveScriptAction, &QAction::triggered, this, &MainWindow::saveScript);
    connect(&saveScriptAsAction, &QAction::triggered, this, &MainWindow::saveScriptAs);
    connect(scriptEditor.document(), &QTextDocument::modificationChanged, this, &MainWindow::showScriptName);
    connect(&scriptEditor, &QPlainTextEdit::textChanged, this, &MainWindow::scriptEdited);
    const auto showFinding = [this](QListWidgetItem* item) {
        scriptEditor.goToLine(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
        scriptEditor.setFocus();
    };
    connect(&problemList, &QListWidget::itemClicked, this, showFinding);
    connect(&problemList, &QListWidget::itemActivated, this, showFinding);
    reloadTimer.setSingleShot(true);
    reloadTimer.setInterval(150);
    connect(&scriptWatcher, &QFileSystemWatcher::fileChanged, &reloadTimer, qOverload<>(&QTimer::start));
    connect(&reloadTimer, &QTimer::timeout, this, &MainWindow::reloadScriptFromDisk);
    connect(&run_, &GenerationRun::progressed, this, &MainWindow::takeProgress);
    connect(&run_, &GenerationRun::finished, this, &MainWindow::showOutcome);
    connect(&progressTimer, &QTimer::timeout, this, &MainWindow::showProgress);
    connect(&dragRefreshTimer, &QTimer::timeout, this, &MainWindow::showScrolledPreview);
    connect(&preview, &PreviewBox::mouseDown, this, &MainWindow::pressOnPreview);
    connect(&preview, &PreviewBox::mouseMove, this, &MainWindow::moveOnPreview);
    connect(&preview, &PreviewBox::mouseUp, this, &MainWindow::releaseOnPreview);
    connect(&preview, &PreviewBox::pointerLeft, this, &MainWindow::leavePreview);
    connect(&copySelectionAction, &QAction::triggered, this, &MainWindow::copySelection);
    connect(&scriptEditor, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::outlineEditedLine);
    connect(&scriptEditor, &QPlainTextEdit::textChanged, this, &MainWindow::outlineEditedLine);
    connect(&zoomBox, &QSpinBox::valueChanged, this, &MainWindow::setZoom);
    connect(&zoomInAction, &QAction::triggered, this, [this] { setZoom(pixelsPerCell_ + 1); });
    connect(&zoomOutAction, &QAction::triggered, this, [this] { setZoom(pixelsPerCell_ - 1); });
}

// A player change is an edit of what Generate runs: in Live mode it restarts the pause.
void MainWindow::cyclePlayers() {
    setPlayers(state_.players >= 4 ? 0 : state_.players + 1);
    scheduleLiveRun();
}

void MainWindow::setPlayers(std::uint8_t players) {
    state_.players = players;
    switch (state_.players) {
        case 0:
            playersButton.setText(QStringLiteral("? Players"));
            break;
        case 1:
            playersButton.setText(QStringLiteral("1 Player "));
            break;
        default:
            playersButton.setText(QString::number(state_.players) + QStringLiteral(" Players"));
            break;
    }
    checkScript();  // the findings depend on the player count
}

void MainWindow::addStatisticsPane(QWidget* pane) {
    auto* statistics = static_cast<QVBoxLayout*>(statisticsArea.layout());
    statistics->insertWidget(statistics->count() - 1, pane);  // above the stretch
}

// Newest first; a script asks about unsaved edits before it replaces them.
void MainWindow::fillRecentMenu() {
    recentMenu.clear();
    const auto section = [this](const QString& title, const QStringList& paths) {
        recentMenu.addSection(title);
        for (const QString& path : paths) {
            QAction* entry = recentMenu.addAction(QFileInfo(path).fileName(), this, [this, path] { openFile(path); });
            entry->setToolTip(path);
        }
        if (paths.isEmpty()) recentMenu.addAction(QStringLiteral("(none)"))->setEnabled(false);
    };
    section(QStringLiteral("Scripts"), settings_.recentScripts());
    section(QStringLiteral("Levels"), settings_.recentLevels());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) openFile(url.toLocalFile());
    event->acceptProposedAction();
}
