/*
 * Formats a level's fairness figures two ways: a text block for people and a JSON object for
 * --json. Both walk the sites in the order the measurement lists them. The ratios appear only when
 * the measurement produced them. Otherwise the text says there is nothing to compare, and the JSON
 * holds null.
 */
#include "FairnessOutput.h"

namespace cli {

std::string fairnessText(const analysis::LevelFairness& fairness) {
    // With no sites there is one line, and no radius or ratios.
    if (fairness.sites.empty()) return "Fairness : no player sites\n";
    std::string text = "Fairness (within " + std::to_string(fairness.radius) + " cells of each site):\n";
    // A site with no nearest rival prints "none". Otherwise the distance is printed through
    // twoDecimals.
    for (const analysis::SiteFairness& site : fairness.sites) {
        text += "  Player " + std::to_string(site.site.player) + " at " + std::to_string(site.site.x) + "," +
                std::to_string(site.site.y) + " : island " + std::to_string(site.islandLand) + ", land " +
                std::to_string(site.landNearby) + ", trees " + std::to_string(site.treesNearby) + ", wildies " +
                std::to_string(site.wildiesNearby) + ", nearest rival " +
                (site.nearestRival ? twoDecimals(*site.nearestRival) : std::string("none")) + "\n";
    }
    // Reaching here means there is at least one site. The text treats missing ratios as the case
    // of a single site.
    if (fairness.ratios)
        text += "  Weakest / strongest : " + ratiosText(*fairness.ratios) + "\n";
    else
        text += "  Weakest / strongest : one site, nothing to compare\n";
    return text;
}

// "weakest" is whatever FairnessRatios::weakest() gives, beside the five ratios.
nlohmann::json ratiosJson(const analysis::FairnessRatios& ratios) {
    return {
        {"island_land", ratios.islandLand},     {"land_nearby", ratios.landNearby},
        {"trees_nearby", ratios.treesNearby},   {"wildies_nearby", ratios.wildiesNearby},
        {"nearest_rival", ratios.nearestRival}, {"weakest", ratios.weakest()},
    };
}

// A site without a nearest rival gets null rather than a number.
nlohmann::json fairnessJson(const analysis::LevelFairness& fairness) {
    nlohmann::json sites = nlohmann::json::array();
    for (const analysis::SiteFairness& site : fairness.sites) {
        sites.push_back({
            {"player", site.site.player},
            {"x", site.site.x},
            {"y", site.site.y},
            {"island_land", site.islandLand},
            {"land_nearby", site.landNearby},
            {"trees_nearby", site.treesNearby},
            {"wildies_nearby", site.wildiesNearby},
            {"nearest_rival", site.nearestRival ? nlohmann::json(*site.nearestRival) : nlohmann::json(nullptr)},
        });
    }
    return {
        {"radius", fairness.radius},
        {"sites", sites},
        {"ratios", fairness.ratios ? ratiosJson(*fairness.ratios) : nlohmann::json(nullptr)},
    };
}

}  // namespace cli
