#pragma once

// A seed test on a thread of its own, so the window keeps answering while
// thousands of runs go by. Progress and the end arrive as signals on the
// thread that owns the runner; nothing of the test touches a widget.

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>

#include "analysis/SeedSweep.h"

class SeedSweepRunner : public QObject {
    Q_OBJECT

public:
    explicit SeedSweepRunner(QObject* parent = nullptr);
    ~SeedSweepRunner() override;  // stops a test under way and waits for it

    // `request` must have no problem(); does nothing while a test is under way.
    void start(analysis::SweepRequest request);
    // The runs under way end within 50 ms; finished() follows with the runs that finished.
    void stop();
    // stop(), then returns once the test's thread has ended. finished() is still
    // delivered later by the event loop.
    void stopAndWait();
    // From start() until finished() has been emitted.
    bool isRunning() const { return running_; }

    // After finished(): what the test gave, or why it could not run.
    analysis::SweepResult takeResult() { return std::move(result_); }
    const QString& failure() const { return failure_; }

signals:
    // At most one waits in the event queue at a time, so a fast test cannot
    // flood the window with them.
    void progressed(std::uint64_t done, std::uint64_t total, std::uint64_t failed);
    void finished();

private:
    void postProgress();
    void collect();

    std::unique_ptr<QThread> thread_;
    bool running_ = false;
    std::atomic<bool> stop_{false};

    // Written by the test's thread, read on the owner's thread.
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> total_{0};
    std::atomic<std::uint64_t> failed_{0};
    std::atomic<bool> progressPosted_{false};
    // Written by the test's thread before it ends, read after it has.
    analysis::SweepResult result_;
    QString failure_;
};
