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
                           const CellRectangle& bounds);

void createReincarnationSite(const HeightCells& heights, SiteTable& sites, level::LevelImage& image,
                             PlacedCounts& counts, RunServices& run, std::int16_t player, std::int16_t wildies,
                             const CellRectangle& rectangle);
void levelReincarnationSite(HeightCells& heights, const SiteTable& sites, std::int16_t radius);

struct StoneHeadRequest {
    std::int16_t kindSelector, radius, linkByte10, linkByte11, linkWord33, choice;
    CellRectangle rectangle;  // as drawn: neither clamped nor ordered
};
void createStoneHead(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                     RunServices& run, const StoneHeadRequest& request);

void createWildies(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                   RunServices& run, float density, const CellRectangle& rectangle);
void createTrees(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                 RunServices& run, float density, const CellRectangle& rectangle);

// Draws of a custom-object line's values, made as the search needs them: the
// bounds of a cell afresh for every try, the record bytes once a cell is found.
struct CustomObjectDraws {
    std::function<std::int16_t()> xLow, yLow, xHigh, yHigh;
    std::function<std::int16_t()> model, type, owner;
};
void placeCustomObjects(const HeightCells& heights, level::LevelImage& image, RunServices& run, std::int16_t count,
                        const CustomObjectDraws& draws);

}  // namespace placement
