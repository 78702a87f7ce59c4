/*
 * Converts a level's figures between the library's structs and plain JavaScript objects.
 * statisticsOf and statisticsFrom use the same keys, so statistics the page kept in a sweep row
 * read back into the struct they came from. fairnessOf builds each site through siteOf and the
 * overall ratios through ratiosOf, writing null where the library has no value. ratiosFrom reads
 * the ratio fields back and turns null or undefined into an empty optional.
 */
#include "LevelFigures.h"

namespace binding {

val statisticsOf(const MapStatistics& statistics) {
    val object = val::object();
    object.set("land", statistics.land);
    object.set("islands", statistics.islands);
    // Each island size is passed through as a number, in the order the library keeps them.
    object.set("largestIslands", arrayOf(statistics.largestIslands, [](std::int16_t size) { return val(size); }));
    object.set("highestLand", statistics.highestLand);
    object.set("wildies", statistics.wildies);
    object.set("trees", statistics.trees);
    object.set("heads", statistics.heads);
    object.set("players", statistics.players);
    return object;
}

// Reads back the keys statisticsOf writes, narrowing each value to the struct's field width.
// largestIslands is read index by index for as many entries as the struct's array holds, so the
// page array needs at least that length, as statisticsOf writes it.
MapStatistics statisticsFrom(const val& statistics) {
    MapStatistics read;
    read.land = statistics["land"].as<std::int32_t>();
    read.islands = statistics["islands"].as<std::int16_t>();
    const val largest = statistics["largestIslands"];
    for (std::size_t k = 0; k < read.largestIslands.size(); ++k) read.largestIslands[k] = largest[k].as<std::int16_t>();
    read.highestLand = statistics["highestLand"].as<std::int16_t>();
    read.wildies = statistics["wildies"].as<std::int16_t>();
    read.trees = statistics["trees"].as<std::int16_t>();
    read.heads = statistics["heads"].as<std::int16_t>();
    read.players = statistics["players"].as<std::uint8_t>();
    return read;
}

val siteOf(const PlacedSite& site) {
    val object = val::object();
    object.set("player", site.player);
    object.set("x", site.x);
    object.set("y", site.y);
    return object;
}

val ratiosOf(const analysis::FairnessRatios& ratios) {
    val object = val::object();
    object.set("islandLand", ratios.islandLand);
    object.set("landNearby", ratios.landNearby);
    object.set("treesNearby", ratios.treesNearby);
    object.set("wildiesNearby", ratios.wildiesNearby);
    object.set("nearestRival", ratios.nearestRival);
    // weakest is computed by the library and sent along for the page to show. ratiosFrom does not
    // read it back.
    object.set("weakest", ratios.weakest());
    return object;
}

// Null or undefined, which orNull writes for absent ratios, gives nullopt. Otherwise the five
// values are passed positionally, so their order has to follow FairnessRatios' member order.
std::optional<analysis::FairnessRatios> ratiosFrom(const val& ratios) {
    if (ratios.isNull() || ratios.isUndefined()) return std::nullopt;
    return analysis::FairnessRatios{ratios["islandLand"].as<double>(), ratios["landNearby"].as<double>(),
                                    ratios["treesNearby"].as<double>(), ratios["wildiesNearby"].as<double>(),
                                    ratios["nearestRival"].as<double>()};
}

val fairnessOf(const analysis::LevelFairness& fairness) {
    val object = val::object();
    object.set("radius", fairness.radius);
    object.set("sites", arrayOf(fairness.sites, [](const analysis::SiteFairness& site) {
                   val figures = val::object();
                   figures.set("site", siteOf(site.site));
                   figures.set("islandLand", site.islandLand);
                   figures.set("landNearby", site.landNearby);
                   figures.set("treesNearby", site.treesNearby);
                   figures.set("wildiesNearby", site.wildiesNearby);
                   // Null when the library gives no rival distance for this site.
                   figures.set("nearestRival",
                               orNull(site.nearestRival, [](double distance) { return val(distance); }));
                   return figures;
               }));
    object.set("ratios", orNull(fairness.ratios, ratiosOf));
    return object;
}

}  // namespace binding
