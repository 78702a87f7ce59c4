// The reincarnation-site table's clearance test and the random search for a
// site on solid land.
//
// Deliberate quirks, kept because seeds must reproduce levels:
// - the clearance window reaches one cell further on the high side (x - r to
//   x + r + 1), and entries still at (0, 0) count as sites there;
// - the search reads the whole 8 x 8 block and runs the clearance test for
//   every land candidate, good block or not, so a block reaching outside the
//   grid fails the line even when it already holds water.

#include <array>

#include "CheckedArithmetic.h"
#include "placement/Placement.h"

namespace placement {

namespace {

constexpr int AttemptsPerPass = 1000;
constexpr CellRectangle FallbackBounds{5, 5, 123, 123};  // the second pass
// The solid block around a candidate spans x - 3 to x + 4, and y likewise.
constexpr int BlockBelow = 3;
constexpr int BlockAbove = 4;
constexpr std::uint8_t SiteClearance = 15;

}  // namespace

bool isClearOfSites(const SiteTable& sites, std::uint8_t x, std::uint8_t y, std::uint8_t r) {
    for (int player = 0; player < sites.players; ++player) {
        const Cell& site = sites.cells[static_cast<std::size_t>(checked::index(player, 4))];
        const bool insideX = site.x >= x - r && site.x <= x + r + 1;
        const bool insideY = site.y >= y - r && site.y <= y + r + 1;
        if (insideX && insideY) return false;
    }
    return true;
}

Cell findReincarnationSite(const HeightCells& heights, const SiteTable& sites, RunServices& run,
                           const CellRectangle& bounds) {
    const std::array<CellRectangle, 2> passes{bounds, FallbackBounds};
    for (const CellRectangle& pass : passes) {
        for (int attempt = 0; attempt < AttemptsPerPass; ++attempt) {
            const std::uint8_t x = checked::toByte(run.random.randomInteger(pass.xMin, pass.xMax));
            const std::uint8_t y = checked::toByte(run.random.randomInteger(pass.yMin, pass.yMax));
            if (terrain::cellAt(heights, x, y) == 0) continue;

            bool solidBlock = true;
            for (int dx = -BlockBelow; dx <= BlockAbove; ++dx)
                for (int dy = -BlockBelow; dy <= BlockAbove; ++dy)
                    if (terrain::cellAt(heights, x + dx, y + dy) == 0) solidBlock = false;

            const bool clear = isClearOfSites(sites, x, y, SiteClearance);
            if (solidBlock && clear) return {x, y};
        }
    }
    run.status.fail("Insufficient land for SOR! ");
    return {0, 0};
}

}  // namespace placement
