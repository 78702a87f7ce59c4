/*
 * Turns the first SIGINT or SIGTERM into a stop flag that running work can poll, recording which
 * signal came. Construction installs the handler for both signals, and destruction puts back what
 * was there before. The state lives in file-level atomics shared by every instance, and each
 * constructor clears it.
 */
#include "InterruptStop.h"

#include <csignal>
#include <iterator>

namespace cli {

namespace {

// A signal handler may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
std::atomic<bool> stopFlag{false};
std::atomic<int> caughtSignal{0};

using Handler = void (*)(int);
constexpr int CaughtSignals[] = {SIGINT, SIGTERM};
Handler previousHandlers[std::size(CaughtSignals)];

extern "C" void onStopSignal(int signal) {
    caughtSignal.store(signal);
    stopFlag.store(true);
    // Restoring the default action means a second signal ends the process at once.
    std::signal(signal, SIG_DFL);  // the next one is not waited for
}

}  // namespace

InterruptStop::InterruptStop() {
    stopFlag.store(false);
    caughtSignal.store(0);
    for (std::size_t k = 0; k < std::size(CaughtSignals); ++k) {
        previousHandlers[k] = std::signal(CaughtSignals[k], onStopSignal);
        // A signal that was already ignored is put back to SIG_IGN, so it stays ignored.
        if (previousHandlers[k] == SIG_IGN) std::signal(CaughtSignals[k], SIG_IGN);
    }
}

InterruptStop::~InterruptStop() {
    for (std::size_t k = 0; k < std::size(CaughtSignals); ++k)
        std::signal(CaughtSignals[k], previousHandlers[k] == SIG_ERR ? SIG_DFL : previousHandlers[k]);
}

const std::atomic<bool>* InterruptStop::flag() const { return &stopFlag; }

int InterruptStop::signal() const { return caughtSignal.load(); }

}  // namespace cli
