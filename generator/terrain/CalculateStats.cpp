// Map statistics: after a run with statistics on, measures the land and its
// islands and appends the report to StatsText.
//
// Deliberate quirks, each kept because users compare reports:
// - land is height above 0, so negative heights count as sea;
// - the percentage divides by 16000, not by the 16384 cells, and truncates,
//   so an all-land map reports 102%;
// - the four island lines always appear, reading 0 past the last island;
// - 128 progress steps, one per row of the merge.

#include <string>

#include "../clsRMG.h"

void clsRMG::CalculateStats() {
    std::int16_t highestLand = 0;
    terrain::IslandSurvey survey{LabelGrid, IslandTable, IslandCount, LandCount, highestLand};
    terrainAlgorithms_->surveyIslands(HeightGrid, survey, [this] { StepProgress(); });

    const auto line = [this](const std::string& text) { StatsText += text + "\r\n"; };
    line("Land : " + std::to_string(LandCount) + " (" + std::to_string(LandCount * 100 / 16000) + "%)");
    line("Islands : " + std::to_string(IslandCount));
    for (std::size_t k = 1; k <= 4; ++k)
        line("Island " + std::to_string(k) + " : " + std::to_string(IslandTable[k][1]));
    line("Highest Land : " + std::to_string(highestLand));
    line("Wildies : " + std::to_string(WildieCount));
    line("Trees : " + std::to_string(TreeCount));
    line("Heads : " + std::to_string(StoneHeadCount));
    line("Players : " + std::to_string(Players));
}
