/*
 * Formats the figures the tool and the window share: rounded whole numbers, two-decimal values,
 * the five ratios in one line, and the player count.
 */
#include "analysis/FigureWording.h"

#include <cmath>
#include <cstdio>

namespace analysis {

// llround sends halves away from zero, so 2.5 prints as 3, unlike roundHalfEven.
std::string wholeNumber(double value) { return std::to_string(std::llround(value)); }

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string ratiosText(const FairnessRatios& ratios) {
    return "island " + twoDecimals(ratios.islandLand) + ", land " + twoDecimals(ratios.landNearby) + ", trees " +
           twoDecimals(ratios.treesNearby) + ", wildies " + twoDecimals(ratios.wildiesNearby) + ", nearest rival " +
           twoDecimals(ratios.nearestRival);
}

std::string playersLabel(std::uint8_t requestedPlayers) {
    // A request of 0 players leaves the count to the script, shown as "?".
    return requestedPlayers == 0 ? "?" : std::to_string(requestedPlayers);
}

}  // namespace analysis
