/*
 * Keeps the phase log and step count, reports both at each step, then checks the stop flag.
 */
#include "Progress.h"

#include "CheckedArithmetic.h"

void Progress::log(const char* phase) {
    text_ += phase;
    text_ += "\r\n";
}

void Progress::stepProgress() {
    if (steps_ < MaxProgress) {
        steps_ = checked::add16(steps_, 1);
        // At 50 steps, 5000 / 200 gives 25 percent.
        percent_ = static_cast<std::uint8_t>(checked::mul16(steps_, 100) / MaxProgress);
    }
    if (callback_) callback_(ProgressReport{text_, steps_, percent_});
    checkStop();
}
