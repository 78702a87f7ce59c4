#pragma once

// The Test Seeds panel: runs the window's script for a range of seeds and
// player counts in the background, then shows the summary and every run.
// Selecting a run, or clicking a seed in the summary, asks the window to show
// that level through showRun(); Save Report writes the page the tool's
// --report writes.

#include <QCheckBox>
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
#include <optional>
#include <string>
#include <thread>

#include "SeedSweepRunner.h"
#include "SweepRunsModel.h"

class Alerts;
class FileDialogs;

class TestSeedsPanel : public QWidget {
    Q_OBJECT

public:
    // Save Report asks for its file through `dialogs` and reports a failure through `alerts`.
    TestSeedsPanel(FileDialogs& dialogs, Alerts& alerts, QWidget* parent = nullptr);
    // A report still being written is waited for.
    ~TestSeedsPanel() override;

    // The next Run tests this script (as the generator takes it), named
    // `name` in the report. Runs already shown came from the script they were
    // run with; the panel says so when it has changed.
    void setScript(const std::string& script, const QString& name);
    // Ticks this player count alone (0 for the script's own).
    void setPlayerChoice(std::uint8_t players);

    // Stops a test under way and returns once its thread has ended.
    void stopAndWait();

signals:
    void showRun(std::uint32_t seed, std::uint8_t players);
    void reportWritten(const QString& path);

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
    void saveReport();
    void reportSaved(const QString& path, const QString& failure);

    FileDialogs& dialogs_;
    Alerts& alerts_;
    std::string script_;
    QString scriptName_;
    analysis::SweepRequest tested_;  // the request of the runs shown
    QString testedName_;
    analysis::SweepResult result_;  // of the runs shown, for the report
    bool hasResult_ = false;
    QString finishText_;
    std::optional<analysis::RunKey> shownRun_;  // the run last handed to the window
    std::thread reportWriter_;                  // the report's runs are made again for its pictures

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
    QPushButton saveReportButton_{this};
};
