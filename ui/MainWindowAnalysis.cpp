// The window's part in testing a script: the Test Seeds dialog, whose runs
// the window shows on request, and the fairness panel under the level summary.

#include "MainWindow.h"
#include "FairnessView.h"
#include "TestSeedsDialog.h"
#include "WindowState.h"

void MainWindow::setUpAnalysis() {
    fairnessView_ = new FairnessView;
    fairnessView_->setObjectName(QStringLiteral("fairnessView"));
    addStatisticsPane(fairnessView_);
    testSeedsAction_.setEnabled(true);
    connect(&testSeedsAction_, &QAction::triggered, this, &MainWindow::openTestSeeds);
}

// One dialog for the window's life: it keeps its last test's table while the
// designer looks at levels, and takes the script as it is edited now.
void MainWindow::openTestSeeds() {
    if (!testSeedsDialog_) {
        testSeedsDialog_ = new TestSeedsDialog(scriptEditor.script(), state_.players, this);
        testSeedsDialog_->setObjectName(QStringLiteral("testSeedsDialog"));
        connect(testSeedsDialog_, &TestSeedsDialog::showRun, this, &MainWindow::showSweepRun);
    } else {
        testSeedsDialog_->setScript(scriptEditor.script());
    }
    testSeedsDialog_->show();
    testSeedsDialog_->raise();
    testSeedsDialog_->activateWindow();
}

// A run of the test, made again here with its seed kept in the seed box, so
// that the level on screen is the one the row describes.
void MainWindow::showSweepRun(std::uint32_t seed, std::uint8_t players) {
    setPlayers(players);
    seedBox.setText(QString::number(seed));
    keepSeedBox.setChecked(true);
    startOrReplaceRun(false);
}
