#pragma once

// Everything one run changes, created fresh for each run and gone after it.

#include <optional>
#include <string>

#include "ScriptStatus.h"
#include "level/LevelHeader.h"
#include "level/LevelImage.h"
#include "placement/SiteTable.h"
#include "script/ScriptParameters.h"
#include "terrain/LandSurvey.h"
#include "terrain/TerrainGrids.h"

struct RunState {
    terrain::HeightCells heights{};  // [x][y], x west to east, y north to south
    level::LevelImage image;
    std::string header = std::string(level::HeaderBytes, '\0');  // written only by a successful run
    placement::SiteTable sites;                                  // also holds the run's player count
    placement::PlacedCounts counts;
    level::HeaderValues headerValues;
    ScriptStatus status;

    // The line being run and its parameters.
    int lineNumber = 0;
    int failedLine = 0;       // the line the run failed on, 0 when none
    std::string currentLine;  // normalised
    script::ParameterTable parameters;

    bool statsOn = false;
    std::optional<terrain::LandSurvey> survey;  // taken by the statistics of a run with statistics on
    std::string statsText;
};

// What the script language carries from one run to the next on the same
// generator: the last GO flag and the VE, AU and DE texts.
struct ScriptCarryOver {
    bool optionGO = false;
    std::string version;
    std::string author;
    std::string description;
};
