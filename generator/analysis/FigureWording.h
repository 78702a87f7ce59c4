#pragma once

// The few words of a seed test and of fairness that the tool and the window
// both print, so that a designer reads the same figures the same way in both.

#include <cstdint>
#include <string>

#include "analysis/Fairness.h"

namespace analysis {

// A count's median or spread, rounded to the nearest whole number.
std::string wholeNumber(double value);
// A ratio or distance with two decimals.
std::string twoDecimals(double value);
// "island 0.58, land 0.80, trees 0.50, wildies 0.90, nearest rival 0.95"
std::string ratiosText(const FairnessRatios& ratios);
// "?" for the script's choice, otherwise the count.
std::string playersLabel(std::uint8_t requestedPlayers);

}  // namespace analysis
