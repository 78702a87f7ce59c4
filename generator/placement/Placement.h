#pragma once

// The placement phases: reincarnation sites, stone heads, wildies, trees and
// custom objects. Each reads the height grid and the site table, appends to
// the level image and raises its counter; only the site phase changes the
// site table and only levelling changes the heights.

#include <cstdint>
#include <functional>

#include "RunServices.h"
#include "level/LevelImage.h"
#include "placement/SearchRectangle.h"
#include "placement/SiteTable.h"
#include "terrain/TerrainGrids.h"

namespace placement {

using terrain::HeightCells;

bool isClearOfSites(const SiteTable& sites, std::uint8_t x, std::uint8_t y, std::uint8_t r);
// A land cell with solid land around it, clear of the other sites; (0, 0) and
// "Insufficient land for SOR! " when none is found.
Cell findReincarnationSite(const HeightCells& heights, const SiteTable& sites, RunServices& run,
                           const SearchRectangle& bounds);

void createReincarnationSite(const HeightCells& heights, SiteTable& sites, level::LevelImage& image,
                             PlacedCounts& counts, RunServices& run, std::int16_t player, std::int16_t wildies,
                             const SearchRectangle& rectangle);
void levelReincarnationSite(HeightCells& heights, const SiteTable& sites, std::int16_t radius);

struct StoneHeadRequest {
    std::int16_t kindSelector, radius, value3, value4, value5, choice;
    SearchRectangle rectangle;  // as drawn: neither clamped nor ordered
};
void createStoneHead(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                     RunServices& run, const StoneHeadRequest& request);

void createWildies(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                   RunServices& run, float density, const SearchRectangle& rectangle);
void createTrees(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                 RunServices& run, float density, const SearchRectangle& rectangle);

// Draws one OB object's rectangle corners and record bytes, in the script's order.
struct CustomObjectDraws {
    std::function<std::int16_t(int parameter)> draw;
};
void placeCustomObjects(const HeightCells& heights, level::LevelImage& image, RunServices& run, std::int16_t count,
                        const CustomObjectDraws& draws);

}  // namespace placement
