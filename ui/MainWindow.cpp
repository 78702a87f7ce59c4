// The window itself: its controls, their places and the player count. A
// generation, the preview's dragging and the file commands have files of their
// own (MainWindowGeneration.cpp, MainWindowPreview.cpp, MainWindowFiles.cpp).

#include "MainWindow.h"

#include <QFont>
#include <QGridLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "DefaultScript.h"
#include "StartPicture.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "level/LevelLayout.h"

namespace {

constexpr int TwipsPerPixel = 15;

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

    QPalette background = preview.palette();
    background.setColor(QPalette::Window, QColor::fromRgb(preview::terrainColour(0)));
    preview.setPalette(background);
    preview.setAutoFillBackground(true);
    preview.surface() = startPicture();

    state_.level.assign(level::ImageBytes, '\0');
    DrawMap(levelPicture, state_.level);  // preview keeps the start picture until a map is shown
    progressBar.hide();

    scriptEditor.setScript(defaultScript());
    scriptEditor.document()->setModified(false);
    checkScript();
    move(screen()->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::layOutClassicPanel() {
    classicPanel.setObjectName(QStringLiteral("classicPanel"));
    classicPanel.setFixedSize(twips(0, 0, 8595, 6195).size());

    preview.setObjectName(QStringLiteral("preview"));
    preview.setGeometry(twips(0, 0, 5820, 5820));

    const struct {
        QPushButton& button;
        const char* name;
        const char* text;
        QRect place;
    } buttons[] = {
        {openLevelButton, "openLevelButton", "Open", twips(5880, 120, 1215, 375)},
        {saveLevelButton, "saveLevelButton", "Save", twips(7320, 120, 1215, 375)},
        {openScriptButton, "openScriptButton", "Open Script", twips(5880, 600, 1215, 375)},
        {playersButton, "playersButton", "? Players", twips(7320, 600, 1215, 375)},
        {generateButton, "generateButton", "Generate Random Map", twips(5880, 5040, 2655, 375)},
    };
    for (const auto& control : buttons) {
        control.button.setObjectName(QString::fromLatin1(control.name));
        control.button.setText(QString::fromLatin1(control.text));
        control.button.setGeometry(control.place);
    }

    scriptNameBox.setObjectName(QStringLiteral("scriptNameBox"));
    scriptNameBox.setReadOnly(true);
    scriptNameBox.setPlaceholderText(QStringLiteral("Built-in script"));
    scriptNameBox.setGeometry(twips(5880, 1080, 2655, 285));

    statsFrame.setObjectName(QStringLiteral("statsFrame"));
    statsFrame.setTitle(QStringLiteral("Map Stats"));
    statsFrame.setGeometry(twips(5880, 1440, 2655, 3495));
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
    dragHint.setGeometry(twips(5880, 5520, 2655, 255));

    progressBar.setObjectName(QStringLiteral("progressBar"));
    progressBar.setRange(0, 100);
    progressBar.setTextVisible(false);
    progressBar.setGeometry(twips(0, 5880, 8535, 255));

    resultLine.setObjectName(QStringLiteral("resultLine"));
    resultLine.setAlignment(Qt::AlignCenter);
    resultLine.setGeometry(twips(120, 5880, 8415, 255));
    resultLine.hide();

    progressTimer.setObjectName(QStringLiteral("progressTimer"));
    progressTimer.setInterval(100);
    dragRefreshTimer.setObjectName(QStringLiteral("dragRefreshTimer"));
    dragRefreshTimer.setInterval(20);
}

// The classic panel stays at the top left; everything new goes to its right.
void MainWindow::layOutWorkbench() {
    scriptBar.setObjectName(QStringLiteral("scriptBar"));
    saveScriptAction.setObjectName(QStringLiteral("saveScriptAction"));
    saveScriptAction.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveScriptAsAction.setObjectName(QStringLiteral("saveScriptAsAction"));
    scriptBar.addAction(&saveScriptAction);
    scriptBar.addAction(&saveScriptAsAction);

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
    seedBox.setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);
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
    liveTimer_.setSingleShot(true);

    scriptEditor.setObjectName(QStringLiteral("scriptEditor"));
    problemList.setObjectName(QStringLiteral("problemList"));
    problemList.setMaximumHeight(110);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 6, 6);
    column->setSpacing(2);
    column->addWidget(&scriptBar);
    column->addWidget(&runBar);
    column->addWidget(&scriptEditor, 1);
    column->addWidget(&problemList);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    grid->addWidget(&classicPanel, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addLayout(column, 0, 1, 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
}

void MainWindow::connectHandlers() {
    connect(&openLevelButton, &QPushButton::clicked, this, &MainWindow::openLevel);
    connect(&saveLevelButton, &QPushButton::clicked, this, &MainWindow::saveLevel);
    connect(&openScriptButton, &QPushButton::clicked, this, &MainWindow::openScript);
    connect(&playersButton, &QPushButton::clicked, this, &MainWindow::cyclePlayers);
    connect(&generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(&stopAction, &QAction::triggered, this, &MainWindow::stopGeneration);
    connect(&copySeedAction, &QAction::triggered, this, &MainWindow::copySeed);
    // A seed typed or pasted is meant to be used.
    connect(&seedBox, &QLineEdit::textEdited, &keepSeedBox, [this] { keepSeedBox.setChecked(true); });
    connect(&liveBox, &QCheckBox::toggled, this, &MainWindow::setLiveMode);
    connect(&liveTimer_, &QTimer::timeout, this, &MainWindow::runLive);
    connect(&saveScriptAction, &QAction::triggered, this, &MainWindow::saveScript);
    connect(&saveScriptAsAction, &QAction::triggered, this, &MainWindow::saveScriptAs);
    connect(scriptEditor.document(), &QTextDocument::modificationChanged, this, &MainWindow::showScriptName);
    connect(&scriptEditor, &QPlainTextEdit::textChanged, this, &MainWindow::scriptEdited);
    connect(&problemList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        scriptEditor.goToLine(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
        scriptEditor.setFocus();
    });
    reloadTimer_.setSingleShot(true);
    reloadTimer_.setInterval(150);
    connect(&scriptWatcher_, &QFileSystemWatcher::fileChanged, &reloadTimer_, qOverload<>(&QTimer::start));
    connect(&reloadTimer_, &QTimer::timeout, this, &MainWindow::reloadScriptFromDisk);
    connect(&run_, &GenerationRun::progressed, this, &MainWindow::takeProgress);
    connect(&run_, &GenerationRun::finished, this, &MainWindow::showOutcome);
    connect(&progressTimer, &QTimer::timeout, this, &MainWindow::showProgress);
    connect(&dragRefreshTimer, &QTimer::timeout, this, &MainWindow::showScrolledPreview);
    connect(&preview, &PreviewBox::mouseDown, this, &MainWindow::pressOnPreview);
    connect(&preview, &PreviewBox::mouseMove, this, &MainWindow::moveOnPreview);
    connect(&preview, &PreviewBox::mouseUp, this, &MainWindow::releaseOnPreview);
}

void MainWindow::cyclePlayers() {
    state_.players = state_.players >= 4 ? 0 : state_.players + 1;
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
    scheduleLiveRun();
}

void MainWindow::showNewLevel() {
    DrawMap(levelPicture, state_.level);
    preview.surface() = levelPicture;
    preview.showSurface();
}
