// Reincarnation sites (RS): the site record on solid land found by the site
// search, up to four pairs of wildies around it, and afterwards the levelling
// of the square around the site to the site cell's height.
//
// Deliberate quirks: a failed search still appends the site record at (0, 0)
// and the square around (0, 0) is still levelled; the wildie pairs go on
// counting when the object list is full; every call makes its progress step,
// even for a player number outside 0-3.

#include <algorithm>

#include "../CheckedArithmetic.h"
#include "../clsRMG.h"
#include "PlacementRecords.h"
#include "SearchRectangle.h"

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

void clsRMG::CreateReincarnationSite(std::int16_t player, std::int16_t wildies, std::int16_t xMin, std::int16_t yMin,
                                     std::int16_t xMax, std::int16_t yMax) {
    const SearchRectangle bounds = ClampAndOrder(xMin, yMin, xMax, yMax);
    if (player >= 0 && player < 4) {
        auto& site = SORSites[static_cast<std::size_t>(player)];
        site = {0, 0};
        const auto [sx, sy] = FindSORSite(bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax);
        site = {sx, sy};
        AddObject(sx, sy, ReincarnationSiteRecord(static_cast<std::uint8_t>(player)));

        // The search made all eight neighbours land, so the wildies need no test.
        if (sx != 0 && sy != 0) {
            for (const WildiePair& pair : WildiePairs) {
                if (wildies < pair.threshold) continue;
                for (const Offset& at : {pair.first, pair.second})
                    AddObject(checked::toByte(sx + at.dx), checked::toByte(sy + at.dy), WildieRecord());
                WildieCount = checked::add16(WildieCount, 2);
            }
        }
    }
    StepProgress();
}

// Cells of the square outside the grid are skipped; a negative radius levels
// nothing. Only the part inside the grid is visited, so a huge radius costs no
// more than the whole grid.
void clsRMG::LevelReincarnationSite(std::int16_t radius) {
    const auto& site = SORSites[static_cast<std::size_t>(checked::index(SORPlayer, 4))];
    const int sx = site[0];
    const int sy = site[1];
    const std::int32_t height = Height(sx, sy);
    const int last = level::MapSize - 1;
    for (int x = std::max(sx - radius, 0); x <= std::min(sx + radius, last); ++x)
        for (int y = std::max(sy - radius, 0); y <= std::min(sy + radius, last); ++y) Height(x, y) = height;
}
