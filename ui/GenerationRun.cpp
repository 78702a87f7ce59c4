#include "GenerationRun.h"

#include <QMetaObject>

GenerationRun::GenerationRun(QObject* parent) : QObject(parent) {
    liveTimer_.setSingleShot(true);
    liveTimer_.setInterval(LivePauseMs);
    connect(&liveTimer_, &QTimer::timeout, this, [this] { startOrReplace(true); });
}

GenerationRun::~GenerationRun() {
    stopFlag_ = true;
    if (thread_.joinable()) thread_.join();
}

RunProgress GenerationRun::progress() const {
    const std::lock_guard lock(progressMutex_);
    return {latestLog_, latestPercent_, latestLine_, running_ ? clock_.elapsed() : 0};
}

void GenerationRun::setLiveMode(bool on) {
    liveMode_ = on;
    if (on)
        scheduleLive();
    else
        liveTimer_.stop();
}

void GenerationRun::generate() {
    if (!running_) start(false);
}

void GenerationRun::generateReplacing() { startOrReplace(false); }

void GenerationRun::stop() {
    replacing_ = false;
    if (running_) stopFlag_ = true;
}

// Each edit restarts the pause; runs come only after it.
void GenerationRun::scheduleLive() {
    if (liveMode_) liveTimer_.start();
}

void GenerationRun::startOrReplace(bool live) {
    if (running_) {
        replacing_ = true;
        replacementIsLive_ = live;
        stopFlag_ = true;
        return;
    }
    start(live);
}

// Steps and line starts can come thousands of times a second: the run's
// thread only leaves the latest, and the window reads it on its own timer.
void GenerationRun::start(bool live) {
    RunRequest request = source_ ? source_(live) : RunRequest{};
    if (thread_.joinable()) thread_.join();  // the last run's thread, already at its end
    stopFlag_ = false;
    running_ = true;
    live_ = live;
    {
        const std::lock_guard lock(progressMutex_);
        latestLog_.clear();
        latestPercent_ = 0;
        latestLine_ = 0;
    }
    clock_.start();
    emit started(live);
    thread_ = std::thread([this, request = std::move(request)]() mutable {
        auto run = std::make_shared<FinishedRun>();
        RunOptions options;
        options.seed = request.seed;
        options.stop = &stopFlag_;
        options.progress = [this](const ProgressReport& step) {
            const std::lock_guard lock(progressMutex_);
            latestLog_ = step.log;
            latestPercent_ = step.percent;
        };
        options.lineStarted = [this, &run](const LineStart& start) {
            run->lineStarts.push_back(start);
            const std::lock_guard lock(progressMutex_);
            latestLine_ = start.line;
        };
        run->result = generator_.generateMap(request.script, request.players, options);
        run->request = std::move(request);
        // Posted events die with this object, so a result never reaches a destroyed window.
        QMetaObject::invokeMethod(
            this, [this, run] { deliverResult(run); }, Qt::QueuedConnection);
    });
}

// A stopped run that another replaces is not reported: the replacement starts
// at once. A run that ended on its own just before the stop reached it is
// reported, and the replacement still comes.
void GenerationRun::deliverResult(const std::shared_ptr<FinishedRun>& run) {
    running_ = false;
    run->milliseconds = clock_.elapsed();
    run->live = live_;
    const bool replacementWaiting = replacing_;
    replacing_ = false;
    if (run->result.stopped() && replacementWaiting) {
        start(replacementIsLive_);
        return;
    }
    emit finished(*run);
    if (replacementWaiting) start(replacementIsLive_);
}
