// The test's own thread runs runSeedSweep, whose workers call back after each
// run. A callback only stores counts in atomics and, when no progress signal
// is pending, queues one; the owner's thread reads the counts when it gets
// there, so it always shows the latest figures and never falls behind.

#include "SeedSweepRunner.h"

#include <exception>

SeedSweepRunner::SeedSweepRunner(QObject* parent) : QObject(parent) {}

SeedSweepRunner::~SeedSweepRunner() { stopAndWait(); }

void SeedSweepRunner::start(analysis::SweepRequest request) {
    if (running_) return;
    running_ = true;
    stop_ = false;
    done_ = 0;
    failed_ = 0;
    total_ = request.runCount();
    result_ = {};
    failure_.clear();

    thread_.reset(QThread::create([this, request = std::move(request)] {
        analysis::SweepControl control;
        control.stop = &stop_;
        control.progress = [this](const analysis::SweepProgress& progress) {
            if (!progress.row.succeeded()) ++failed_;
            done_ = progress.done;
            if (!progressPosted_.exchange(true)) QMetaObject::invokeMethod(this, &SeedSweepRunner::postProgress);
        };
        try {
            result_ = analysis::runSeedSweep(request, control);
        } catch (const std::exception& error) {
            failure_ = QString::fromLocal8Bit(error.what());
        }
    }));
    // Emitted on the test's thread, so it is queued to this one.
    connect(thread_.get(), &QThread::finished, this, &SeedSweepRunner::collect);
    thread_->start();
}

void SeedSweepRunner::stop() { stop_ = true; }

void SeedSweepRunner::stopAndWait() {
    stop();
    if (thread_) thread_->wait();
}

void SeedSweepRunner::postProgress() {
    progressPosted_ = false;
    emit progressed(done_, total_, failed_);
}

void SeedSweepRunner::collect() {
    thread_->wait();  // finished() comes from the thread's last moments
    thread_.reset();
    running_ = false;
    emit finished();
}
