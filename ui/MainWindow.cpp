// The window itself: its controls, the player count and a generation with its
// progress display. The preview's dragging and the file commands have files of
// their own (MainWindowPreview.cpp, MainWindowFiles.cpp).

#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QScreen>
#include <cstdlib>

#include "Alerts.h"
#include "ElapsedTime.h"
#include "Generator.h"
#include "StartPicture.h"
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

// Generator texts are bytes of a single-byte code page with CR LF line ends.
QString shownText(const std::string& bytes) { return QString::fromLatin1(bytes).replace("\r\n", "\n"); }

}  // namespace

MainWindow::MainWindow(WindowState& state, FileDialogs& dialogs, Alerts& alerts)
    : state_(state), dialogs_(dialogs), alerts_(alerts) {
    layOutControls();
    connectHandlers();

    QPalette background = preview.palette();
    background.setColor(QPalette::Window, QColor::fromRgb(preview::terrainColour(0)));
    preview.setPalette(background);
    preview.setAutoFillBackground(true);
    preview.surface() = startPicture();

    state_.level.assign(level::ImageBytes, '\0');
    DrawMap(levelPicture, state_.level);  // preview keeps the start picture until a map is shown
    progressBar.hide();
    generator_ = std::make_unique<Generator>();
}

MainWindow::~MainWindow() = default;

void MainWindow::layOutControls() {
    setWindowTitle(QStringLiteral("Random Map Generator"));
    setFixedSize(twips(0, 0, 8595, 6195).size());
    // The layout's sizes are made for an 8-point font of 11 pixels.
    QFont layoutFont = font();
    layoutFont.setPixelSize(11);
    setFont(layoutFont);
    move(screen()->availableGeometry().center() - rect().center());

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

void MainWindow::connectHandlers() {
    connect(&openLevelButton, &QPushButton::clicked, this, &MainWindow::openLevel);
    connect(&saveLevelButton, &QPushButton::clicked, this, &MainWindow::saveLevel);
    connect(&openScriptButton, &QPushButton::clicked, this, &MainWindow::openScript);
    connect(&playersButton, &QPushButton::clicked, this, &MainWindow::cyclePlayers);
    connect(&generateButton, &QPushButton::clicked, this, &MainWindow::generate);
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
}

void MainWindow::generate() {
    progressBar.show();
    generateButton.setEnabled(false);  // the generator must not be entered twice
    QCoreApplication::processEvents();
    progressTimer.start();
    progressBar.setValue(0);

    const QDateTime started = QDateTime::currentDateTime();
    generating_ = true;
    RunOptions options;
    // Each progress step lets the window handle what is pending: the progress
    // timer, repaints, clicks and drags.
    options.progress = [this](const ProgressReport& report) {
        progressLog_ = report.log;
        progressPercent_ = report.percent;
        QCoreApplication::processEvents();
    };
    GenerationResult generated = generator_->GenerateMap(state_.script, state_.players, options);
    state_.level = std::move(generated.level);
    state_.header = std::move(generated.header);
    state_.resultText = std::move(generated.resultText);
    state_.statsText = std::move(generated.statsText);
    generating_ = false;
    const QDateTime stopped = QDateTime::currentDateTime();

    progressTimer.stop();
    progressBar.hide();
    showNewLevel();
    runReport.setPlainText(shownText(state_.statsText) + QStringLiteral("\nTime Taken : ") +
                           ElapsedTime(started, stopped) + QStringLiteral(" second(s)"));
    generateButton.setEnabled(true);

    const QString result = QString::fromLatin1(state_.resultText);
    if (result.isEmpty()) {
        resultLine.hide();
        return;
    }
    alerts_.beep();
    resultLine.setText(QString(result).replace(QStringLiteral("\r\n"), QStringLiteral(" : ")));
    resultLine.show();
}

void MainWindow::showProgress() {
    runReport.setPlainText(shownText(progressLog_));
    progressBar.setMaximum(100);
    if (progressPercent_ <= progressBar.maximum()) {
        progressBar.setValue(progressPercent_);
        runReport.moveCursor(QTextCursor::End);  // keeps the newest phase in view
    }
}

void MainWindow::showNewLevel() {
    DrawMap(levelPicture, state_.level);
    preview.surface() = levelPicture;
    preview.showSurface();
}

// Closing ends the program at once. Inside a generation the window's event
// loop is nested in the generator, which cannot be stopped early; nothing is
// lost by leaving without unwinding, since files are only written by Save.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (generating_) std::_Exit(EXIT_SUCCESS);
    QWidget::closeEvent(event);
}
