#pragma once

// The fairness figures as the tool prints them: lines for people, an object
// for --json. Single runs, --level and the seed test share the wording.

#include <nlohmann/json.hpp>
#include <string>

#include "analysis/Fairness.h"

namespace cli {

// "Fairness (within 16 cells of each site):", a line per site and the ratios.
std::string fairnessText(const analysis::LevelFairness& fairness);
// "island 0.58, land 0.80, trees 0.50, wildies 0.90, nearest rival 0.95"
std::string ratiosText(const analysis::FairnessRatios& ratios);

// {"radius", "sites": [...], "ratios": {...} or null}
nlohmann::json fairnessJson(const analysis::LevelFairness& fairness);
// {"island_land", "land_nearby", "trees_nearby", "wildies_nearby", "nearest_rival", "weakest"}
nlohmann::json ratiosJson(const analysis::FairnessRatios& ratios);

// A ratio or distance with two decimals.
std::string twoDecimals(double value);

}  // namespace cli
