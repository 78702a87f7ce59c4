// Level figures from the bytes: the heights go through the statistics' own
// island survey, so an opened level and a generated one are measured by one
// rule; the records are counted by kind.

#include "analysis/LevelFigures.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "analysis/LevelObjects.h"
#include "level/LevelLayout.h"
#include "terrain/LandSurvey.h"

namespace analysis {

namespace {

// The level's heights on the generator's grid (x west to east, y as scripts
// count it), held to 32767 so that the survey's 16-bit highest land cannot wrap.
std::unique_ptr<terrain::HeightCells> heightsOf(const std::string& level) {
    constexpr unsigned Highest = std::numeric_limits<std::int16_t>::max();
    auto heights = std::make_unique<terrain::HeightCells>();
    for (int x = 0; x < level::MapSize; ++x)
        for (int y = 0; y < level::MapSize; ++y)
            (*heights)[x][y] =
                static_cast<std::int32_t>(std::min(level::heightAt(level, x, level::MapSize - 1 - y), Highest));
    return heights;
}

std::uint8_t playersWithSites(const std::vector<PlacedSite>& sites) {
    std::array<bool, 4> seen{};
    for (const PlacedSite& site : sites) seen[static_cast<std::size_t>(site.player)] = true;
    return static_cast<std::uint8_t>(std::count(seen.begin(), seen.end(), true));
}

}  // namespace

LevelFigures figuresOfLevel(const std::string& level, const std::string& header) {
    LevelFigures figures;
    MapStatistics& statistics = figures.statistics;

    const terrain::LandSurvey survey = terrain::surveyLand(*heightsOf(level), terrain::fastAlgorithms);
    statistics.land = survey.land;
    statistics.islands = survey.islands;
    statistics.largestIslands = survey.largestIslands;
    statistics.highestLand = survey.highestLand;

    const LevelObjects objects = objectsOfLevel(level);
    statistics.wildies = static_cast<std::int16_t>(objects.wildies.size());
    statistics.trees = static_cast<std::int16_t>(objects.trees.size());
    statistics.heads = static_cast<std::int16_t>(objects.heads);
    figures.objects = objects.objects;
    figures.sites = objects.sites;
    statistics.players = header.size() == level::HeaderBytes
                             ? static_cast<std::uint8_t>(header[level::HeaderPlayersByte])
                             : playersWithSites(figures.sites);
    return figures;
}

std::string statisticsText(const MapStatistics& statistics) {
    terrain::LandSurvey survey;
    survey.land = statistics.land;
    survey.islands = statistics.islands;
    survey.largestIslands = statistics.largestIslands;
    survey.highestLand = statistics.highestLand;
    return terrain::statisticsText(survey, statistics.wildies, statistics.trees, statistics.heads, statistics.players);
}

}  // namespace analysis
