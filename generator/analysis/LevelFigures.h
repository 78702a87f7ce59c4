#pragma once

// A level described from its bytes alone: the statistics a run reports and
// the players' sites, read from the heights and the object records. An opened
// level file and a generated one are described the same way.

#include <cstdint>
#include <string>
#include <vector>

#include "GenerationResult.h"
#include "analysis/LevelObjects.h"

namespace analysis {

struct LevelFigures {
    // Land and islands as the run's statistics measure them. Wildies, trees
    // and heads are the records of those kinds, so a custom object written
    // with a wildie's model and type counts as a wildie. A height above 32767
    // reads as 32767, the largest the report can hold. Players: the header's
    // player count when there is a header, otherwise the number of players
    // with a site.
    MapStatistics statistics;
    std::vector<PlacedSite> sites;  // site records of players 0-3, in slot order
    int objects = 0;                // record slots that hold an object
};

// `level` is a 192137-byte level image; `header` its 616-byte header, or empty.
LevelFigures figuresOfLevel(const std::string& level, const std::string& header = {});
// The same with the level's objects already read.
LevelFigures figuresOfLevel(const std::string& level, const LevelObjects& objects, const std::string& header = {});

// The statistics report in a run's wording, one "Name : value" line each, CR LF ended.
std::string statisticsText(const MapStatistics& statistics);

}  // namespace analysis
