/*
 * Reads a level image back into the figures a run reports. The heights are copied into a grid and
 * surveyed for land and islands. Record slots 1 to lastSlot are scanned for wildies, trees, stone
 * heads and sites, and statisticsText puts those figures into a run's report words. contentsOf
 * takes its sites from sitesIn, so both read sites by the same rule.
 */
#include "LevelContents.h"

#include <algorithm>
#include <memory>
#include <set>

#include "level/ObjectRecords.h"
#include "terrain/CalculateStats.h"

std::vector<PlacedSite> sitesIn(const std::string& image, int lastSlot) {
    std::vector<PlacedSite> sites;
    for (int k = 1; k <= lastSlot; ++k) {
        const level::StoredObject object = level::objectInSlot(image, k);
        // Owners 4 and above are left out, so their site records count for no player.
        if (object.kind() == level::ObjectKind::ReincarnationSite && object.owner < 4)
            sites.push_back({object.owner, object.x(), object.y()});
    }
    return sites;
}

// A height the statistics' 16-bit count cannot hold (a run that counts its
// land never leaves one, but a level file may have any) counts as 32767.
LevelContents contentsOf(const std::string& image, int lastSlot) {
    auto heights = std::make_unique<terrain::HeightCells>();  // 64 KB: not for the stack
    // Image rows run from the other edge: grid cell y is read from row MapSize - 1 - y, so y 0
    // comes from row MapSize - 1.
    for (int x = 0; x < level::MapSize; ++x)
        for (int y = 0; y < level::MapSize; ++y)
            (*heights)[x][y] =
                std::min<int>(static_cast<int>(level::heightAt(image, x, level::MapSize - 1 - y)), 32767);
    const terrain::LandSurvey survey = terrain::SurveyLand(*heights, terrain::fastAlgorithms);

    LevelContents contents;
    MapStatistics& statistics = contents.statistics;
    statistics.land = survey.land;
    statistics.islands = survey.islands;
    statistics.largestIslands = survey.largestIslands;
    statistics.highestLand = survey.highestLand;
    for (int k = 1; k <= lastSlot; ++k) {
        const level::StoredObject object = level::objectInSlot(image, k);
        if (object.empty()) continue;
        ++contents.recordsInUse;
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
    contents.sites = sitesIn(image, lastSlot);
    std::set<int> players;
    for (const PlacedSite& site : contents.sites) players.insert(site.player);
    // Players are counted as distinct owners, so two sites of player 2 and one of player 0 make 2.
    statistics.players = static_cast<std::uint8_t>(players.size());
    return contents;
}

std::string statisticsText(const MapStatistics& statistics) {
    const terrain::LandSurvey survey{statistics.land, statistics.islands, statistics.largestIslands,
                                     statistics.highestLand};
    return terrain::StatisticsText(survey, statistics.wildies, statistics.trees, statistics.heads, statistics.players);
}
