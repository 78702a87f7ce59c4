#pragma once

// Ctrl-C (SIGINT) and SIGTERM during a seed test: the first one sets a stop
// flag, so the runs under way end and the summary of those done is still
// printed; a second one ends the program at once as usual. A signal the
// program was started ignoring (a background job of a script) stays ignored.

#include <atomic>

namespace cli {

class InterruptStop {
public:
    InterruptStop();   // catches the signals
    ~InterruptStop();  // gives them back to what handled them before
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

    const std::atomic<bool>* flag() const;
    // The signal that stopped the run, or 0.
    int signal() const;
};

}  // namespace cli
