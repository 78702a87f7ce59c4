#pragma once

// The Test Seeds dialog: runs the window's script for a range of seeds and
// player counts in the background, then shows the summary and every run.
// Double-clicking a run, or a seed in the summary, asks the window to show
// that level through showRun().

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <string>

#include "SeedSweepRunner.h"
#include "SweepRunsModel.h"

class TestSeedsDialog : public QDialog {
    Q_OBJECT

public:
    // `script` as the generator takes it; `players` is the window's choice
    // (0 for the script's own), ticked as the player count to test.
    explicit TestSeedsDialog(const std::string& script, std::uint8_t players, QWidget* parent = nullptr);

    // The next Run tests this script. Runs already shown came from the
    // script they were run with; the dialog says so when it has changed.
    void setScript(const std::string& script);
    // Ticks this player count alone.
    void setPlayerChoice(std::uint8_t players);

    // Stops a test under way and waits for it before closing.
    void done(int result) override;

signals:
    void showRun(std::uint32_t seed, std::uint8_t players);

private:
    void layOutControls();
    void connectHandlers();
    analysis::SweepRequest request() const;
    void showRunCount();
    void startTest();
    void stopTest();
    void showProgress(std::uint64_t done, std::uint64_t total, std::uint64_t failed);
    void showResult();
    void showStatus();
    void setRunning(bool running);
    void showRunAt(const QModelIndex& index);

    std::string script_;
    analysis::SweepRequest tested_;  // the request of the runs shown
    bool hasResult_ = false;
    QString finishText_;

    SeedSweepRunner runner_{this};
    SweepRunsModel runs_{this};
    QSortFilterProxyModel sortedRuns_{this};

    // Containers before what they hold: members are destroyed last first, so
    // each widget leaves its parent before the parent would delete it.
    QVBoxLayout layout_{this};
    QHBoxLayout requestRow_;
    QHBoxLayout progressRow_;
    QHBoxLayout bottomRow_;
    QSplitter results_{Qt::Vertical, this};
    QLabel seedsLabel_{this};
    QDoubleSpinBox firstSeed_{this};
    QLabel toLabel_{this};
    QDoubleSpinBox lastSeed_{this};
    QLabel playersLabel_{this};
    std::array<QCheckBox, 5> playerCounts_;  // ?, 1, 2, 3, 4
    QLabel runCount_{this};
    QPushButton runButton_{this};
    QPushButton stopButton_{this};
    QProgressBar progress_{this};
    QLabel status_{this};
    QTextBrowser summary_{&results_};
    QTableView runTable_{&results_};
    QLabel hint_{this};
    QDialogButtonBox closeButtons_{QDialogButtonBox::Close, this};
};
