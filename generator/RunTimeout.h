#pragma once

// A time limit on a run: a watchdog thread sets the run's stop flag when the
// time is up, and the run ends at its next stop check as after a user's Stop.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class RunTimeout {
public:
    // No watchdog without a time; the flag then never gets set.
    explicit RunTimeout(std::optional<double> seconds);
    ~RunTimeout();  // ends the watchdog at once when the run ended first
    RunTimeout(const RunTimeout&) = delete;
    RunTimeout& operator=(const RunTimeout&) = delete;

    const std::atomic<bool>* flag() const { return &stop_; }

private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable runEnded_;
    bool ended_ = false;
    std::thread watchdog_;
};
