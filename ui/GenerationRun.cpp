#include "GenerationRun.h"

#include <QMetaObject>

GenerationRun::GenerationRun(QObject* parent) : QObject(parent) {}

GenerationRun::~GenerationRun() {
    stopFlag_ = true;
    if (thread_.joinable()) thread_.join();
}

void GenerationRun::start(RunRequest request) {
    if (running_) return;
    if (thread_.joinable()) thread_.join();  // the last run's thread, already at its end
    stopFlag_ = false;
    running_ = true;
    thread_ = std::thread([this, request = std::move(request)]() mutable {
        RunOptions options;
        options.seed = request.seed;
        options.stop = &stopFlag_;
        options.progress = [this](const ProgressReport& step) { report(step); };
        auto result = std::make_shared<GenerationResult>(
            generator_.generateMap(std::move(request.script), request.players, options));
        // Posted events die with this object, so a result never reaches a destroyed window.
        QMetaObject::invokeMethod(
            this, [this, result] { deliverResult(result); }, Qt::QueuedConnection);
    });
}

void GenerationRun::stop() {
    if (running_) stopFlag_ = true;
}

// A script can make thousands of steps a second: only the latest waits here,
// and one delivery at a time is queued for the window.
void GenerationRun::report(const ProgressReport& step) {
    {
        const std::lock_guard lock(progressMutex_);
        latestLog_ = step.log;
        latestPercent_ = step.percent;
    }
    if (!progressPosted_.exchange(true))
        QMetaObject::invokeMethod(
            this, [this] { deliverProgress(); }, Qt::QueuedConnection);
}

void GenerationRun::deliverProgress() {
    std::string log;
    int percent = 0;
    {
        const std::lock_guard lock(progressMutex_);
        log = latestLog_;
        percent = latestPercent_;
        progressPosted_ = false;
    }
    if (running_) emit progressed(log, percent);
}

void GenerationRun::deliverResult(const std::shared_ptr<GenerationResult>& result) {
    running_ = false;
    emit finished(*result);
}
