/*
 * Builds heading text in two forms: one run as its seed with a player label, and a list of player
 * counts with consecutive counts merged into ranges.
 */
#include "RunLabels.h"

#include "analysis/FigureWording.h"

namespace report {

using analysis::playersLabel;

std::string runLabel(const analysis::RunKey& run) {
    return std::to_string(run.seed) + " (players " + playersLabel(run.requestedPlayers) + ")";
}

std::string playerCountsLabel(const std::vector<std::uint8_t>& playerCounts) {
    std::string label;
    for (std::size_t k = 0; k < playerCounts.size();) {
        std::size_t end = k;  // a run of consecutive counts is written as a range
        // A range grows while each next count is exactly one more, and it never starts at 0. So
        // {0, 1, 2, 3, 5} gives the label of 0, then the label of 1 with "-3", then the label of
        // 5.
        while (end + 1 < playerCounts.size() && playerCounts[k] != 0 && playerCounts[end + 1] == playerCounts[end] + 1)
            ++end;
        if (!label.empty()) label += ",";
        label += playersLabel(playerCounts[k]);
        if (end > k) {
            label += '-';
            label += std::to_string(playerCounts[end]);
        }
        k = end + 1;
    }
    return label;
}

}  // namespace report
