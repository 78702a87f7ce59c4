/*
 * A watchdog thread waits for the time limit and sets the stop flag unless the run has ended. The
 * destructor wakes it early and joins it.
 */
#include "RunTimeout.h"

#include <chrono>

RunTimeout::RunTimeout(std::optional<double> seconds) {
    if (!seconds) return;
    const auto limit = std::chrono::duration<double>(*seconds);
    watchdog_ = std::thread([this, limit] {
        std::unique_lock lock(mutex_);
        if (!runEnded_.wait_for(lock, limit, [this] { return ended_; })) stop_ = true;
    });
}

RunTimeout::~RunTimeout() {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    runEnded_.notify_one();
    if (watchdog_.joinable()) watchdog_.join();
}
