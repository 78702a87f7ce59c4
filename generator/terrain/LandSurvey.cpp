// Map statistics: measures the land and its islands, and words the report a
// script with statistics on appends to its run.
//
// Deliberate quirks, each kept because users compare reports:
// - land is height above 0, so negative heights count as sea;
// - the percentage divides by 16000, not by the 16384 cells, and truncates,
//   so an all-land map reports 102%;
// - the four island lines always appear, reading 0 past the last island;
// - 128 progress steps, one per row of the merge (the caller's `beforeRow`).

#include "terrain/LandSurvey.h"

#include <memory>

namespace terrain {

LandSurvey surveyLand(const HeightCells& heights, const Algorithms& algorithms,
                      const std::function<void()>& beforeRow) {
    struct Storage {
        LabelCells labels;
        IslandRows table;
    };
    auto storage = std::make_unique<Storage>();  // 100 KB: not for the stack of a worker thread
    LandSurvey result;
    IslandSurvey survey{storage->labels, storage->table, result.islands, result.land, result.highestLand};
    algorithms.surveyIslands(
        heights, survey, beforeRow ? beforeRow : [] {});
    for (std::size_t k = 1; k <= 4; ++k) result.largestIslands[k - 1] = storage->table[k][1];
    return result;
}

std::string statisticsText(const LandSurvey& survey, std::int16_t wildies, std::int16_t trees, std::int16_t heads,
                           std::uint8_t players) {
    std::string text;
    const auto line = [&text](const std::string& words) { text += words + "\r\n"; };
    line("Land : " + std::to_string(survey.land) + " (" + std::to_string(survey.land * 100 / 16000) + "%)");
    line("Islands : " + std::to_string(survey.islands));
    for (std::size_t k = 1; k <= 4; ++k)
        line("Island " + std::to_string(k) + " : " + std::to_string(survey.largestIslands[k - 1]));
    line("Highest Land : " + std::to_string(survey.highestLand));
    line("Wildies : " + std::to_string(wildies));
    line("Trees : " + std::to_string(trees));
    line("Heads : " + std::to_string(heads));
    line("Players : " + std::to_string(players));
    return text;
}

}  // namespace terrain
