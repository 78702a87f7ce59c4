// A generation: it runs on a thread of its own while the window shows its
// progress; Stop (or Esc) ends it within milliseconds and leaves the level on
// screen as it was. Closing the window stops a run still going. The seed box
// shows the seed of the level on screen; with Keep seed on, Generate runs the
// seed in the box again. Live mode regenerates after each pause in editing.

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>

#include "Alerts.h"
#include "ElapsedTime.h"
#include "MainWindow.h"
#include "ShownText.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "analysis/LevelFigures.h"

namespace {
// Live mode waits this long after the last keystroke or player change.
constexpr int LivePauseMs = 300;
}  // namespace

// The seed in the box, when it is one: 0 to 4294967295.
std::optional<std::uint32_t> MainWindow::typedSeed() const {
    bool ok = false;
    const qulonglong value = seedBox.text().trimmed().toULongLong(&ok);
    if (!ok || value > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Without Keep seed every run takes a new seed from the clock.
void MainWindow::generate() {
    if (run_.running()) return;
    startRun(keepSeedBox.isChecked() ? typedSeed() : std::nullopt, false);
}

void MainWindow::startRun(std::optional<std::uint32_t> seed, bool live) {
    liveRun_ = live;
    progressBar.show();
    generateButton.setEnabled(false);
    stopAction.setEnabled(true);
    if (!replacing_) reportBeforeRun_ = runReport.toPlainText();
    replacing_ = false;
    progressLog_.clear();
    progressPercent_ = 0;
    progressTimer.start();
    progressBar.setValue(0);

    runStarted_ = QDateTime::currentDateTime();
    RunRequest request;
    request.script = scriptEditor.script();  // as edited, saved or not
    request.players = state_.players;
    request.seed = seed;
    run_.start(std::move(request));
}

void MainWindow::stopGeneration() {
    replacing_ = false;
    run_.stop();
}

void MainWindow::setLiveMode(bool on) {
    settings_.setLiveMode(on);
    if (on)
        scheduleLiveRun();
    else
        liveTimer.stop();
}

// Each edit and player change restarts the pause; runs come only after it.
void MainWindow::scheduleLiveRun() {
    if (liveBox.isChecked()) liveTimer.start(LivePauseMs);
}

// With the seed on screen, so that only the edit changes the level.
void MainWindow::runLive() { startOrReplaceRun(true); }

void MainWindow::startOrReplaceRun(bool live) {
    if (run_.running()) {
        replacing_ = true;
        replacementIsLive_ = live;
        run_.stop();
        return;
    }
    startRun(typedSeed(), live);
}

void MainWindow::copySeed() { QGuiApplication::clipboard()->setText(seedBox.text()); }

void MainWindow::takeProgress(const std::string& log, int percent) {
    progressLog_ = log;
    progressPercent_ = percent;
}

void MainWindow::showProgress() {
    runReport.setPlainText(shownText(progressLog_));
    progressBar.setValue(progressPercent_);  // 0-100: the steps end at their maximum
    runReport.moveCursor(QTextCursor::End);  // keeps the newest phase in view
}

void MainWindow::showOutcome(const GenerationResult& result) {
    const QDateTime stopped = QDateTime::currentDateTime();
    progressTimer.stop();
    progressBar.hide();
    stopAction.setEnabled(false);
    generateButton.setEnabled(true);

    if (result.stopped() && replacing_) {
        startRun(typedSeed(), replacementIsLive_);
        return;
    }
    // A run that ended on its own just before the stop reached it is shown,
    // and the run that was to replace it still comes.
    const bool replacementWaiting = replacing_;
    replacing_ = false;
    if (result.stopped()) {
        // Nothing of an unfinished level is taken: the window stays on the level it showed.
        runReport.setPlainText(reportBeforeRun_);
        resultLine.setText(QString::fromLatin1(result.resultText));
        resultLine.show();
        emit generationFinished();
        return;
    }

    state_.level = result.level;
    state_.header = result.header;
    state_.resultText = result.resultText;
    state_.statsText = result.statsText;
    state_.seed = result.seed;
    seedBox.setText(QString::number(result.seed));
    showNewLevel();
    showLevelSummary(analysis::figuresOfLevel(state_.level, state_.header));
    // A Live run comes while the designer types: its failing line is marked,
    // but the cursor stays where they are typing.
    scriptEditor.markFailedLine(result.outcome == RunOutcome::ScriptFailed ? result.errorLine : 0, !liveRun_);
    runReport.setPlainText(shownText(state_.statsText) + QStringLiteral("\nTime Taken : ") +
                           ElapsedTime(runStarted_, stopped) + QStringLiteral(" second(s)"));

    const QString text = QString::fromLatin1(state_.resultText);
    if (text.isEmpty()) {
        resultLine.hide();
    } else {
        if (!liveRun_) alerts_.beep();  // not after every pause in typing
        resultLine.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" : ")));
        resultLine.show();
    }
    emit generationFinished();
    if (replacementWaiting) startRun(typedSeed(), replacementIsLive_);
}

// Unsaved script edits are asked about first. A run still going is stopped,
// and its thread ends with the window.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settleUnsavedScript()) {
        event->ignore();
        return;
    }
    settings_.setWindowGeometry(saveGeometry());
    run_.stop();
    QWidget::closeEvent(event);
}
