/*
 * Redraws one line on standard error with a carriage return, only when standard error is a
 * terminal. Updates come at most every 100 ms, except the final one, and the line is blanked on
 * destruction if it was ever drawn.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace cli {

namespace {
constexpr int Width = 30;
}

// isatty is checked once, so a redirected standard error never shows the bar.
ProgressBar::ProgressBar() : shown_(::isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    // Overwrites the line with Width + 40 spaces, then returns to its start.
    if (drawn_) std::fprintf(stderr, "\r%*s\r", Width + 40, "");
}

void ProgressBar::update(std::uint64_t done, std::uint64_t total) {
    if (!shown_ || total == 0) return;
    const auto now = std::chrono::steady_clock::now();
    // The first draw and the final update (done == total) always get through the time check.
    if (done < total && drawn_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    drawn_ = true;
    // total is never 0 here. e.g. done 250 of 1000 gives 250*30/1000 = 7 filled cells and 25%.
    const auto filled = static_cast<int>(done * Width / total);
    const std::string bar =
        std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(Width - filled), '.');
    std::fprintf(stderr, "\r[%s] %llu / %llu runs %3d%%", bar.c_str(), static_cast<unsigned long long>(done),
                 static_cast<unsigned long long>(total), static_cast<int>(done * 100 / total));
    std::fflush(stderr);
}

}  // namespace cli
