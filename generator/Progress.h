#pragma once

// The progress of one run: the phase log, the step count and the percentage,
// reported to the caller at every step, and the caller's stop flag, which
// every step and every long loop of a phase looks at.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// What a progress callback sees. The callback runs on the generating thread;
// a front end that shows it elsewhere copies what it needs.
struct ProgressReport {
    const std::string& log;  // one phase name per CR LF line
    int steps;
    int percent;
};
using ProgressCallback = std::function<void(const ProgressReport&)>;

// Thrown when the caller's stop flag is seen; caught by generateMap only.
struct RunStopped {};

class Progress {
public:
    static constexpr std::int16_t MaxProgress = 200;

    Progress(ProgressCallback callback, const std::atomic<bool>* stop) : callback_(std::move(callback)), stop_(stop) {}

    // Appends a phase name to the log.
    void log(const char* phase);
    // One step of the bar: stops at MaxProgress, reports, then honours a stop.
    void stepProgress();
    // For loops a script can stretch: cheap enough to call every iteration.
    void checkStop() const {
        if (stop_ && stop_->load(std::memory_order_relaxed)) throw RunStopped{};
    }

    const std::string& text() const { return text_; }
    std::int16_t steps() const { return steps_; }

private:
    ProgressCallback callback_;
    const std::atomic<bool>* stop_;
    std::string text_;
    std::int16_t steps_ = 0;
    std::uint8_t percent_ = 0;
};
