#pragma once

// A level's figures as the page reads them: statistics, player sites and
// fairness, both ways where the page hands them back (a seed test's rows).

#include <optional>

#include "GenerationResult.h"
#include "PageValues.h"
#include "analysis/Fairness.h"

namespace binding {

val statisticsOf(const MapStatistics& statistics);
MapStatistics statisticsFrom(const val& statistics);

val siteOf(const PlacedSite& site);
val fairnessOf(const analysis::LevelFairness& fairness);
// {islandLand, landNearby, treesNearby, wildiesNearby, nearestRival, weakest}
val ratiosOf(const analysis::FairnessRatios& ratios);
std::optional<analysis::FairnessRatios> ratiosFrom(const val& ratios);

}  // namespace binding
