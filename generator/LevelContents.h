#pragma once

// What a level image holds, counted from its bytes alone: for a level opened
// from a file, which comes without the report of the run that made it.

#include <string>
#include <vector>

#include "GenerationResult.h"
#include "level/LevelLayout.h"

struct LevelContents {
    MapStatistics statistics;       // players: how many players have a site
    std::vector<PlacedSite> sites;  // in slot order
    int recordsInUse = 0;           // slots whose model or type is not 0
};

// Land and islands from the heights, counted as a run's statistics count
// them; wildies, trees, stone heads and sites from the records in slots 1 to
// `lastSlot`.
LevelContents contentsOf(const std::string& image, int lastSlot = level::RecordSlots);

// The reincarnation sites of players 0-3 in slots 1 to `lastSlot`.
std::vector<PlacedSite> sitesIn(const std::string& image, int lastSlot);

// The statistics in the words of a run's report ("Land : ...", CR LF ended).
std::string statisticsText(const MapStatistics& statistics);
