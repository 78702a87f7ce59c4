// A generation: it runs on a thread of its own while the window shows its
// progress; Stop (or Esc) ends it within milliseconds and leaves the level on
// screen as it was. Closing the window stops a run still going.

#include <QCloseEvent>

#include "Alerts.h"
#include "ElapsedTime.h"
#include "MainWindow.h"
#include "ShownText.h"
#include "WindowState.h"

void MainWindow::generate() {
    if (run_.running()) return;
    progressBar.show();
    generateButton.setEnabled(false);
    stopAction.setEnabled(true);
    reportBeforeRun_ = runReport.toPlainText();
    progressLog_.clear();
    progressPercent_ = 0;
    progressTimer.start();
    progressBar.setValue(0);

    runStarted_ = QDateTime::currentDateTime();
    RunRequest request;
    request.script = scriptEditor.script();  // as edited, saved or not
    request.players = state_.players;
    run_.start(std::move(request));
}

void MainWindow::stopGeneration() { run_.stop(); }

void MainWindow::takeProgress(const std::string& log, int percent) {
    progressLog_ = log;
    progressPercent_ = percent;
}

void MainWindow::showProgress() {
    runReport.setPlainText(shownText(progressLog_));
    progressBar.setMaximum(100);
    if (progressPercent_ <= progressBar.maximum()) {
        progressBar.setValue(progressPercent_);
        runReport.moveCursor(QTextCursor::End);  // keeps the newest phase in view
    }
}

void MainWindow::showOutcome(const GenerationResult& result) {
    const QDateTime stopped = QDateTime::currentDateTime();
    progressTimer.stop();
    progressBar.hide();
    stopAction.setEnabled(false);
    generateButton.setEnabled(true);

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
    showNewLevel();
    scriptEditor.markFailedLine(result.outcome == RunOutcome::ScriptFailed ? result.errorLine : 0);
    runReport.setPlainText(shownText(state_.statsText) + QStringLiteral("\nTime Taken : ") +
                           ElapsedTime(runStarted_, stopped) + QStringLiteral(" second(s)"));

    const QString text = QString::fromLatin1(state_.resultText);
    if (text.isEmpty()) {
        resultLine.hide();
    } else {
        alerts_.beep();
        resultLine.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" : ")));
        resultLine.show();
    }
    emit generationFinished();
}

// Unsaved script edits are asked about first. A run still going is stopped,
// and its thread ends with the window.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settleUnsavedScript()) {
        event->ignore();
        return;
    }
    run_.stop();
    QWidget::closeEvent(event);
}
