#pragma once

// How evenly a level treats its players: what each reincarnation site has
// around it, and for the level the weakest player's share of the strongest
// player's figure. Measured on the wrapping map the preview shows, from the
// level image alone, so an opened level is judged like a generated one.

#include <optional>
#include <string>
#include <vector>

#include "GenerationResult.h"
#include "analysis/LevelObjects.h"

namespace analysis {

constexpr int DefaultFairnessRadius = 16;

struct SiteFairness {
    PlacedSite site;
    int islandLand = 0;  // cells of the island the site stands on (islands as the statistics count them); 0 on sea
    int landNearby = 0;  // land cells within the radius, the site's own cell included
    int treesNearby = 0;
    int wildiesNearby = 0;
    std::optional<double> nearestRival;  // distance to the nearest site of another player, if any
};

// Weakest over strongest for each figure, from 0 to 1; 1 is perfectly even.
// When every site has 0 of a figure (no trees anywhere) the players are equal
// and the ratio is 1. The rival distance compares only sites that have a rival.
struct FairnessRatios {
    double islandLand = 1;
    double landNearby = 1;
    double treesNearby = 1;
    double wildiesNearby = 1;
    double nearestRival = 1;

    double weakest() const;  // the smallest of the five: the level's fairness in one number
};

struct LevelFairness {
    int radius = DefaultFairnessRadius;
    std::vector<SiteFairness> sites;       // in slot order
    std::optional<FairnessRatios> ratios;  // only with two sites or more: one site has nobody to compare with
};

// Cells within `radius` lie at a Euclidean distance of at most `radius`;
// distances run the short way round the wrapping map. The radius is held
// to 0-128: 128 already reaches every cell.
// `level` is a 192137-byte level image.
LevelFairness measureFairness(const std::string& level, int radius = DefaultFairnessRadius);
// The same with the level's objects already read.
LevelFairness measureFairness(const std::string& level, const LevelObjects& objects,
                              int radius = DefaultFairnessRadius);

}  // namespace analysis
