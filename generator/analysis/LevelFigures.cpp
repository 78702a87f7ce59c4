// Level figures from the bytes: the heights go through the statistics' own
// island survey, so an opened level and a generated one are measured by one
// rule; the records are counted by kind.
//
// All record slots are read, not only those up to the first empty one: a level
// made by hand or by another program need not fill its slots in order.

#include "LevelFigures.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"
#include "terrain/CalculateStats.h"

namespace analysis {

namespace {

constexpr std::size_t HeaderPlayersByte = 88;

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

std::vector<PlacedSite> sitesOfLevel(const std::string& level) {
    std::vector<PlacedSite> sites;
    for (int k = 1; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.kind() == level::ObjectKind::ReincarnationSite && object.owner < 4)
            sites.push_back({object.owner, object.x(), object.y()});
    }
    return sites;
}

LevelFigures figuresOfLevel(const std::string& level, const std::string& header) {
    LevelFigures figures;
    MapStatistics& statistics = figures.statistics;

    const terrain::LandSurvey survey = terrain::SurveyLand(*heightsOf(level), terrain::fastAlgorithms);
    statistics.land = survey.land;
    statistics.islands = survey.islands;
    statistics.largestIslands = survey.largestIslands;
    statistics.highestLand = survey.highestLand;

    for (int k = 1; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.empty()) continue;
        ++figures.objects;
        switch (object.kind()) {
            case level::ObjectKind::Wildie:
                ++statistics.wildies;
                break;
            case level::ObjectKind::Tree:
                ++statistics.trees;
                break;
            case level::ObjectKind::StoneHead:
                ++statistics.heads;
                break;
            default:
                break;
        }
    }
    figures.sites = sitesOfLevel(level);
    statistics.players = header.size() == level::HeaderBytes ? static_cast<std::uint8_t>(header[HeaderPlayersByte])
                                                             : playersWithSites(figures.sites);
    return figures;
}

std::string statisticsText(const MapStatistics& statistics) {
    terrain::LandSurvey survey;
    survey.land = statistics.land;
    survey.islands = statistics.islands;
    survey.largestIslands = statistics.largestIslands;
    survey.highestLand = statistics.highestLand;
    return terrain::StatisticsText(survey, statistics.wildies, statistics.trees, statistics.heads, statistics.players);
}

}  // namespace analysis
