#pragma once

// The fairness figures as the tool prints them: lines for people, an object
// for --json. Single runs, --level and the seed test share the wording.

#include <nlohmann/json.hpp>
#include <string>

#include "analysis/Fairness.h"
#include "analysis/FigureWording.h"

namespace cli {

// "Fairness (within 16 cells of each site):", a line per site and the ratios.
std::string fairnessText(const analysis::LevelFairness& fairness);
// Shared with the window.
using analysis::ratiosText;
using analysis::twoDecimals;

// {"radius", "sites": [...], "ratios": {...} or null}
nlohmann::json fairnessJson(const analysis::LevelFairness& fairness);
// {"island_land", "land_nearby", "trees_nearby", "wildies_nearby", "nearest_rival", "weakest"}
nlohmann::json ratiosJson(const analysis::FairnessRatios& ratios);

}  // namespace cli
