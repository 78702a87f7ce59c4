#pragma once

// The classic controls, with the labels they have always had: Open, Save,
// Open Script, the player count, the script's name, the "Map Stats" box with
// the run's log and afterwards its statistics and time, Generate, and the
// progress bar or the result line under them. While a run goes on, the box
// shows its phases and the bar its steps, read every 100 ms.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class GenerationRun;
struct FinishedRun;
struct RunProgress;

class RunPanel : public QWidget {
    Q_OBJECT

public:
    explicit RunPanel(GenerationRun& run, QWidget* parent = nullptr);

    // 0 lets the script choose.
    std::uint8_t players() const { return players_; }
    void setPlayers(std::uint8_t players);
    // The next count: ?, 1, 2, 3, 4, ?...
    void cyclePlayers();

    void setScriptName(const QString& text);
    // The statistics of a level opened from a file; no result line.
    void showLevelStatistics(const QString& statistics);

signals:
    void openLevelClicked();
    void saveLevelClicked();
    void openScriptClicked();
    void generateClicked();
    // The designer chose another player count.
    void playersCycled(std::uint8_t players);
    // Every 100 ms while a run goes on.
    void runProgressed(const RunProgress& progress);

private:
    void showRunStarted();
    void showProgress();
    void showRunEnded(const FinishedRun& run);

    GenerationRun& run_;
    std::uint8_t players_ = 0;
    bool running_ = false;
    QString reportBeforeRun_;  // what the box showed for the level on screen

    QPushButton openLevelButton_{this};
    QPushButton saveLevelButton_{this};
    QPushButton openScriptButton_{this};
    QPushButton playersButton_{this};
    QLineEdit scriptNameBox_{this};
    QGroupBox statsFrame_{this};
    QPlainTextEdit runReport_{&statsFrame_};
    QPushButton generateButton_{this};
    QLabel dragHint_{this};
    QProgressBar progressBar_{this};
    QLabel resultLine_{this};
    QTimer progressTimer_{this};
};
