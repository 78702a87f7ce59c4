#pragma once

// The window's runs: one generation at a time on a thread of its own, so that
// the window stays responsive and can stop it; Live mode, which runs again
// after each pause in editing; and the queue of one run waiting for the run it
// stops. The generator lives here for the window's whole life, so what the
// script language carries from one run to the next (the GO flag, the VE, AU
// and DE texts) carries on as it always has.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Generator.h"
#include "LineStart.h"

struct RunRequest {
    std::string script;  // CR LF line ends, one character per byte
    std::uint8_t players = 0;
    std::optional<std::uint32_t> seed;  // a new one from the clock when not given
    QString scriptPath;                 // the script's file, empty for none
};

struct FinishedRun {
    GenerationResult result;
    RunRequest request;
    std::vector<LineStart> lineStarts;  // every line the run reached, in order
    qint64 milliseconds = 0;
    bool live = false;  // a Live mode run
};

// What the run going on has reported so far.
struct RunProgress {
    std::string log;  // one phase name per CR LF line
    int percent = 0;
    int line = 0;  // the line running, 0 before the first
    qint64 milliseconds = 0;
};

class GenerationRun : public QObject {
    Q_OBJECT

public:
    // Live mode waits this long after the last edit.
    static constexpr int LivePauseMs = 300;
    // What to run, asked for as each run starts: `live` for a Live mode run.
    using RequestSource = std::function<RunRequest(bool live)>;

    explicit GenerationRun(QObject* parent = nullptr);
    // A run still going is stopped, and its thread waited for.
    ~GenerationRun() override;
    GenerationRun(const GenerationRun&) = delete;
    GenerationRun& operator=(const GenerationRun&) = delete;

    void setRequestSource(RequestSource source) { source_ = std::move(source); }

    // From start until `finished` has been emitted.
    bool running() const { return running_; }
    RunProgress progress() const;

    void setLiveMode(bool on);

    // A designer's run; nothing while a run is going.
    void generate();
    // A designer's run that first stops a run still going.
    void generateReplacing();
    // Ends the run going within milliseconds; a run waiting for it is dropped.
    void stop();
    // After an edit or a player change: in Live mode, a run once the pause has passed.
    void scheduleLive();

signals:
    void started(bool live);
    // Every run that ends, a stopped one too, except a run replaced by the next.
    void finished(const FinishedRun& run);

private:
    void start(bool live);
    void startOrReplace(bool live);
    void deliverResult(const std::shared_ptr<FinishedRun>& run);

    RequestSource source_;
    Generator generator_;
    std::thread thread_;
    std::atomic<bool> stopFlag_{false};
    bool running_ = false;
    bool live_ = false;
    bool liveMode_ = false;
    bool replacing_ = false;          // the run being stopped is followed by another
    bool replacementIsLive_ = false;  // and that one comes from Live mode
    QTimer liveTimer_;
    QElapsedTimer clock_;

    mutable std::mutex progressMutex_;  // the latest report of the run's thread
    std::string latestLog_;
    int latestPercent_ = 0;
    int latestLine_ = 0;
};
