// The window itself: its controls, the player count and a generation with its
// progress display. The preview's dragging and the file commands have files of
// their own (frmMainPreview.cpp, frmMainFiles.cpp).

#include "frmMain.h"

#include "Alerts.h"
#include "ElapsedTime.h"
#include "Generator.h"
#include "Module.h"
#include "StartPicture.h"
#include "level/LevelLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QScreen>

#include <cstdlib>

namespace {

constexpr int TwipsPerPixel = 15;

// Positions in the window's layout are kept in twips, 15 to the pixel.
QRect twips(int left, int top, int width, int height) {
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

// Generator texts are bytes of a single-byte code page with CR LF line ends.
QString shownText(const std::string& bytes) { return QString::fromLatin1(bytes).replace("\r\n", "\n"); }

}  // namespace

frmMain::frmMain(Module& module, FileDialogs& dialogs, Alerts& alerts)
    : module_(module), dialogs_(dialogs), alerts_(alerts) {
    layOutControls();
    connectHandlers();

    QPalette background = Picture1.palette();
    background.setColor(QPalette::Window, QColor::fromRgb(preview::terrainColour(0)));
    Picture1.setPalette(background);
    Picture1.setAutoFillBackground(true);
    Picture1.surface() = startPicture();

    module_.gMap.assign(level::ImageBytes, '\0');
    DrawMap(Picture2, module_.gMap);  // Picture1 keeps the start picture until a map is shown
    Progress.hide();
    RMG = std::make_unique<Generator>();
}

frmMain::~frmMain() = default;

void frmMain::layOutControls() {
    setWindowTitle(QStringLiteral("Random Map Generator"));
    setFixedSize(twips(0, 0, 8595, 6195).size());
    // The layout's sizes are made for an 8-point font of 11 pixels.
    QFont layoutFont = font();
    layoutFont.setPixelSize(11);
    setFont(layoutFont);
    move(screen()->availableGeometry().center() - rect().center());

    Picture1.setObjectName(QStringLiteral("Picture1"));
    Picture1.setGeometry(twips(0, 0, 5820, 5820));

    const struct {
        QPushButton& button;
        const char* name;
        const char* text;
        QRect place;
    } buttons[] = {
        {cmdOpen, "cmdOpen", "Open", twips(5880, 120, 1215, 375)},
        {cmdSave, "cmdSave", "Save", twips(7320, 120, 1215, 375)},
        {Command1, "Command1", "Open Script", twips(5880, 600, 1215, 375)},
        {cmdPlayers, "cmdPlayers", "? Players", twips(7320, 600, 1215, 375)},
        {cmdRandomMap, "cmdRandomMap", "Generate Random Map", twips(5880, 5040, 2655, 375)},
    };
    for (const auto& control : buttons) {
        control.button.setObjectName(QString::fromLatin1(control.name));
        control.button.setText(QString::fromLatin1(control.text));
        control.button.setGeometry(control.place);
    }

    Text1.setObjectName(QStringLiteral("Text1"));
    Text1.setReadOnly(true);
    Text1.setGeometry(twips(5880, 1080, 2655, 285));

    fraStats.setObjectName(QStringLiteral("fraStats"));
    fraStats.setTitle(QStringLiteral("Map Stats"));
    fraStats.setGeometry(twips(5880, 1440, 2655, 3495));
    lblProgress.setObjectName(QStringLiteral("lblProgress"));
    lblProgress.setReadOnly(true);
    lblProgress.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblProgress.setGeometry(twips(120, 240, 2415, 3135));
    QPalette buttonFace = lblProgress.palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    lblProgress.setPalette(buttonFace);

    Label2.setObjectName(QStringLiteral("Label2"));
    Label2.setText(QStringLiteral("Drag the map to scroll it"));
    Label2.setAlignment(Qt::AlignCenter);
    Label2.setGeometry(twips(5880, 5520, 2655, 255));

    Progress.setObjectName(QStringLiteral("Progress"));
    Progress.setRange(0, 100);
    Progress.setTextVisible(false);
    Progress.setGeometry(twips(0, 5880, 8535, 255));

    lblError.setObjectName(QStringLiteral("lblError"));
    lblError.setAlignment(Qt::AlignCenter);
    lblError.setGeometry(twips(120, 5880, 8415, 255));
    lblError.hide();

    tmrProgress.setObjectName(QStringLiteral("tmrProgress"));
    tmrProgress.setInterval(100);
    tmrRefresh.setObjectName(QStringLiteral("tmrRefresh"));
    tmrRefresh.setInterval(20);
}

void frmMain::connectHandlers() {
    connect(&cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(&cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
    connect(&Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(&cmdPlayers, &QPushButton::clicked, this, &frmMain::cmdPlayers_Click);
    connect(&cmdRandomMap, &QPushButton::clicked, this, &frmMain::cmdRandomMap_Click);
    connect(&tmrProgress, &QTimer::timeout, this, &frmMain::tmrProgress_Timer);
    connect(&tmrRefresh, &QTimer::timeout, this, &frmMain::tmrRefresh_Timer);
    connect(&Picture1, &PreviewBox::mouseDown, this, &frmMain::Picture1_MouseDown);
    connect(&Picture1, &PreviewBox::mouseMove, this, &frmMain::Picture1_MouseMove);
    connect(&Picture1, &PreviewBox::mouseUp, this, &frmMain::Picture1_MouseUp);
}

void frmMain::cmdPlayers_Click() {
    module_.gPlayers = module_.gPlayers >= 4 ? 0 : module_.gPlayers + 1;
    switch (module_.gPlayers) {
        case 0:
            cmdPlayers.setText(QStringLiteral("? Players"));
            break;
        case 1:
            cmdPlayers.setText(QStringLiteral("1 Player "));
            break;
        default:
            cmdPlayers.setText(QString::number(module_.gPlayers) + QStringLiteral(" Players"));
            break;
    }
}

void frmMain::cmdRandomMap_Click() {
    Progress.show();
    cmdRandomMap.setEnabled(false);  // the generator must not be entered twice
    QCoreApplication::processEvents();
    tmrProgress.start();
    Progress.setValue(0);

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
    GenerationResult generated = RMG->GenerateMap(module_.gScript, module_.gPlayers, options);
    module_.gMap = std::move(generated.level);
    module_.gHeader = std::move(generated.header);
    module_.gScriptError = std::move(generated.resultText);
    module_.gStatsText = std::move(generated.statsText);
    generating_ = false;
    const QDateTime stopped = QDateTime::currentDateTime();

    tmrProgress.stop();
    Progress.hide();
    showNewLevel();
    lblProgress.setPlainText(shownText(module_.gStatsText) + QStringLiteral("\nTime Taken : ") +
                             ElapsedTime(started, stopped) + QStringLiteral(" second(s)"));
    cmdRandomMap.setEnabled(true);

    const QString result = QString::fromLatin1(module_.gScriptError);
    if (result.isEmpty()) {
        lblError.hide();
        return;
    }
    alerts_.beep();
    lblError.setText(QString(result).replace(QStringLiteral("\r\n"), QStringLiteral(" : ")));
    lblError.show();
}

void frmMain::tmrProgress_Timer() {
    lblProgress.setPlainText(shownText(progressLog_));
    Progress.setMaximum(100);
    if (progressPercent_ <= Progress.maximum()) {
        Progress.setValue(progressPercent_);
        lblProgress.moveCursor(QTextCursor::End);  // keeps the newest phase in view
    }
}

void frmMain::showNewLevel() {
    DrawMap(Picture2, module_.gMap);
    Picture1.surface() = Picture2;
    Picture1.showSurface();
}

// Closing ends the program at once. Inside a generation the window's event
// loop is nested in the generator, which cannot be stopped early; nothing is
// lost by leaving without unwinding, since files are only written by Save.
void frmMain::closeEvent(QCloseEvent* event) {
    if (generating_) std::_Exit(EXIT_SUCCESS);
    QWidget::closeEvent(event);
}
