/*
 * Lays out the level, script and generation controls in one grid and mirrors a GenerationRun in
 * them. The run's started signal shows the progress bar, disables Generate and starts a 100 ms
 * timer. Each tick, showProgress polls the run's progress into the report box. The finished signal
 * stops the timer and puts back either the text saved at the start, when the run was stopped, or
 * the new statistics with the time taken. running_ and reportBeforeRun_ carry state between those
 * calls, and the player button cycles the count it shows and emits it.
 */
#include "RunPanel.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "ElapsedTime.h"
#include "GenerationRun.h"
#include "ShownText.h"

RunPanel::RunPanel(GenerationRun& run, QWidget* parent) : QWidget(parent), run_(run) {
    // Each entry holds a reference to a member button, so one loop sets the object name, text and
    // tooltip of all five.
    const struct {
        QPushButton& button;
        const char* name;
        const char* text;
        const char* tip;
    } buttons[] = {
        {openLevelButton_, "openLevelButton", "Open", "Open a level file (Ctrl+O)"},
        {saveLevelButton_, "saveLevelButton", "Save", "Save the level file and its header file (Ctrl+S)"},
        {openScriptButton_, "openScriptButton", "Open Script", "Open a script file into the editor (Ctrl+Shift+O)"},
        {playersButton_, "playersButton", "? Players",
         "The player count the script runs with (Ctrl+P): ? lets the script's PLAYERS line choose"},
        {generateButton_, "generateButton", "Generate Random Map", "Run the script in the editor (F5)"},
    };
    for (const auto& control : buttons) {
        control.button.setObjectName(QString::fromLatin1(control.name));
        control.button.setText(QString::fromLatin1(control.text));
        control.button.setToolTip(QString::fromLatin1(control.tip));
    }
    generateButton_.setDefault(true);

    scriptNameBox_.setObjectName(QStringLiteral("scriptNameBox"));
    scriptNameBox_.setReadOnly(true);
    statsFrame_.setObjectName(QStringLiteral("statsFrame"));
    statsFrame_.setTitle(QStringLiteral("Map Stats"));
    runReport_.setObjectName(QStringLiteral("runReport"));
    runReport_.setReadOnly(true);
    runReport_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report box takes the button colour as its base, so the read-only text does not look
    // editable.
    QPalette buttonFace = runReport_.palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    runReport_.setPalette(buttonFace);
    auto* statsLayout = new QVBoxLayout(&statsFrame_);
    statsLayout->setContentsMargins(6, 4, 6, 6);
    statsLayout->addWidget(&runReport_);

    dragHint_.setObjectName(QStringLiteral("dragHint"));
    dragHint_.setText(QStringLiteral("Drag the map to scroll it"));
    dragHint_.setAlignment(Qt::AlignCenter);
    progressBar_.setObjectName(QStringLiteral("progressBar"));
    progressBar_.setRange(0, 100);
    progressBar_.setTextVisible(false);
    // Hidden until showRunStarted; the result line below likewise stays hidden until a run ends
    // with a result text.
    progressBar_.hide();
    resultLine_.setObjectName(QStringLiteral("resultLine"));
    resultLine_.setAlignment(Qt::AlignCenter);
    resultLine_.setWordWrap(true);
    resultLine_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLine_.hide();
    progressTimer_.setObjectName(QStringLiteral("progressTimer"));
    // The poll interval: while a run lasts, the log and bar refresh about ten times a second.
    progressTimer_.setInterval(100);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(&openLevelButton_, 0, 0);
    grid->addWidget(&saveLevelButton_, 0, 1);
    grid->addWidget(&openScriptButton_, 1, 0);
    grid->addWidget(&playersButton_, 1, 1);
    grid->addWidget(&scriptNameBox_, 2, 0, 1, 2);
    grid->addWidget(&statsFrame_, 3, 0, 1, 2);
    grid->addWidget(&generateButton_, 4, 0, 1, 2);
    grid->addWidget(&dragHint_, 5, 0, 1, 2);
    grid->addWidget(&progressBar_, 6, 0, 1, 2);
    grid->addWidget(&resultLine_, 7, 0, 1, 2);
    // Only the statistics row stretches, so extra height goes to the report box.
    grid->setRowStretch(3, 1);

    connect(&openLevelButton_, &QPushButton::clicked, this, &RunPanel::openLevelClicked);
    connect(&saveLevelButton_, &QPushButton::clicked, this, &RunPanel::saveLevelClicked);
    connect(&openScriptButton_, &QPushButton::clicked, this, &RunPanel::openScriptClicked);
    connect(&generateButton_, &QPushButton::clicked, this, &RunPanel::generateClicked);
    connect(&playersButton_, &QPushButton::clicked, this, &RunPanel::cyclePlayers);
    connect(&progressTimer_, &QTimer::timeout, this, &RunPanel::showProgress);
    connect(&run_, &GenerationRun::started, this, &RunPanel::showRunStarted);
    connect(&run_, &GenerationRun::finished, this, &RunPanel::showRunEnded);
}

void RunPanel::setPlayers(std::uint8_t players) {
    players_ = players;
    switch (players_) {
        case 0:
            playersButton_.setText(QStringLiteral("? Players"));
            break;
        case 1:
            playersButton_.setText(QStringLiteral("1 Player "));
            break;
        default:
            // For example, 3 shows "3 Players".
            playersButton_.setText(QString::number(players_) + QStringLiteral(" Players"));
            break;
    }
}

void RunPanel::cyclePlayers() {
    // Steps 0, 1, 2, 3, 4 and back to 0, and any count above 4 also goes to 0. The label changes
    // before the signal, so receivers already see the new text.
    setPlayers(players_ >= 4 ? 0 : players_ + 1);
    emit playersCycled(players_);
}

void RunPanel::setScriptName(const QString& text) { scriptNameBox_.setText(text); }

void RunPanel::showLevelStatistics(const QString& statistics) {
    runReport_.setPlainText(statistics);
    // A result line from an earlier run does not belong to a newly shown level.
    resultLine_.hide();
}

// The last result goes at once: what shows from now on is this run's.
void RunPanel::showRunStarted() {
    // Saves only on the first start. A second start during a run would otherwise save the
    // half-written log as the text to restore.
    if (!running_) reportBeforeRun_ = runReport_.toPlainText();
    running_ = true;
    resultLine_.hide();
    runReport_.clear();
    progressBar_.setValue(0);
    progressBar_.show();
    generateButton_.setEnabled(false);
    progressTimer_.start();
}

void RunPanel::showProgress() {
    const RunProgress progress = run_.progress();
    const QString log = shownText(progress.log);
    // Rewriting only on change keeps the cursor and scroll position still while the log is
    // unchanged.
    if (runReport_.toPlainText() != log) {
        runReport_.setPlainText(log);
        runReport_.moveCursor(QTextCursor::End);  // keeps the newest phase in view
    }
    // Percent values above 100 are clamped to the bar's maximum.
    progressBar_.setValue(std::min(progress.percent, 100));
    emit runProgressed(progress);
}

void RunPanel::showRunEnded(const FinishedRun& run) {
    // Cleared so that the next start saves the report again.
    running_ = false;
    progressTimer_.stop();
    progressBar_.hide();
    generateButton_.setEnabled(true);
    const GenerationResult& result = run.result;
    if (result.stopped()) {
        // Nothing of an unfinished level is taken: the box goes back to the level on screen.
        runReport_.setPlainText(reportBeforeRun_);
    } else {
        runReport_.setPlainText(shownText(result.statsText) + QStringLiteral("\nTime Taken : ") +
                                ElapsedTime(run.milliseconds) + QStringLiteral(" second(s)"));
    }
    const QString text = QString::fromLatin1(result.resultText);
    // Line breaks become " : " so the text reads on one line; "A\r\nB" shows as "A : B". An empty
    // result text hides the line.
    resultLine_.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" : ")));
    resultLine_.setVisible(!text.isEmpty());
}
