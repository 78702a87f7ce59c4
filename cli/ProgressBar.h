#pragma once

// A one-line progress bar on standard error while a seed test runs; silent
// when standard error is not a terminal, so logs and pipes get no clutter.

#include <chrono>
#include <cstdint>

namespace cli {

class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();  // clears the bar

    // Redrawn at most ten times a second, and always for the last run.
    void update(std::uint64_t done, std::uint64_t total);

private:
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace cli
