#pragma once

// One generation at a time on a thread of its own, so that the window stays
// responsive while a script runs and can stop it. The generator lives here
// for the window's whole life, so what the script language carries from one
// run to the next (the GO flag, the VE, AU and DE texts) carries on as it
// always has.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Generator.h"

struct RunRequest {
    std::string script;  // CR LF line ends, one character per byte
    std::uint8_t players = 0;
    std::optional<std::uint32_t> seed;  // a new one from the clock when not given
};

class GenerationRun : public QObject {
    Q_OBJECT

public:
    explicit GenerationRun(QObject* parent = nullptr);
    // A run still going is stopped, and its thread waited for.
    ~GenerationRun() override;
    GenerationRun(const GenerationRun&) = delete;
    GenerationRun& operator=(const GenerationRun&) = delete;

    // From start until `finished` has been emitted.
    bool running() const { return running_; }
    // Starts a run; does nothing while one is running.
    void start(RunRequest request);
    // Asks the running run to end: `finished` follows with a stopped result.
    void stop();

signals:
    // On the window's thread. Steps that come faster than the window takes
    // them arrive as the latest one.
    void progressed(const std::string& log, int percent);
    void finished(const GenerationResult& result);

private:
    void report(const ProgressReport& report);  // on the run's thread
    void deliverProgress();
    void deliverResult(const std::shared_ptr<GenerationResult>& result);

    Generator generator_;
    std::thread thread_;
    std::atomic<bool> stopFlag_{false};
    bool running_ = false;

    std::mutex progressMutex_;
    std::string latestLog_;
    int latestPercent_ = 0;
    std::atomic<bool> progressPosted_{false};
};
