// Reincarnation sites (RSITE): the site record on solid land found by the site
// search, up to four pairs of wildies around it, and afterwards the levelling
// of the square around the site to the site cell's height.
//
// Deliberate quirks: a failed search still appends the site record at (0, 0)
// and the square around (0, 0) is still levelled; the wildie pairs go on
// counting when the object list is full; every call makes its progress step,
// even for a player number outside 0-3.

#include <algorithm>

#include "CheckedArithmetic.h"
#include "placement/Placement.h"

namespace placement {

namespace {

struct Offset {
    int dx;
    int dy;
};

struct WildiePair {
    std::int16_t threshold;  // wildie count needed for this pair
    Offset first;
    Offset second;
};

constexpr WildiePair WildiePairs[] = {
    {2, {-1, -1}, {1, 1}},
    {4, {1, -1}, {-1, 1}},
    {6, {-1, 0}, {1, 0}},
    {8, {0, -1}, {0, 1}},
};

}  // namespace

void createReincarnationSite(const HeightCells& heights, SiteTable& sites, level::LevelImage& image,
                             PlacedCounts& counts, RunServices& run, std::int16_t player, std::int16_t wildies,
                             const CellRectangle& rectangle) {
    const CellRectangle bounds = clampAndOrder(rectangle);
    if (player >= 0 && player < 4) {
        Cell& site = sites.cells[static_cast<std::size_t>(player)];
        site = {0, 0};
        site = findReincarnationSite(heights, sites, run, bounds);
        const auto [sx, sy] = site;
        image.addObject(sx, sy, level::reincarnationSiteRecord(static_cast<std::uint8_t>(player)), run.status);

        // The search made all eight neighbours land, so the wildies need no test.
        if (sx != 0 && sy != 0) {
            for (const WildiePair& pair : WildiePairs) {
                if (wildies < pair.threshold) continue;
                for (const Offset& at : {pair.first, pair.second})
                    image.addObject(checked::toByte(sx + at.dx), checked::toByte(sy + at.dy), level::wildieRecord(),
                                    run.status);
                counts.wildies = checked::add16(counts.wildies, 2);
            }
        }
    }
    run.progress.stepProgress();
}

// Cells of the square outside the grid are skipped; a negative radius levels
// nothing. Only the part inside the grid is visited, so a huge radius costs no
// more than the whole grid.
void levelReincarnationSite(HeightCells& heights, const SiteTable& sites, std::int16_t radius) {
    const Cell& site = sites.cells[static_cast<std::size_t>(checked::index(sites.lastPlayer, 4))];
    const int sx = site.x;
    const int sy = site.y;
    const std::int32_t height = terrain::cellAt(heights, sx, sy);
    const int last = level::MapSize - 1;
    for (int x = std::max(sx - radius, 0); x <= std::min(sx + radius, last); ++x)
        for (int y = std::max(sy - radius, 0); y <= std::min(sy + radius, last); ++y) heights[x][y] = height;
}

}  // namespace placement
