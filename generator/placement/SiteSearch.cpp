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

#include "../CheckedArithmetic.h"
#include "../clsRMG.h"
#include "SearchRectangle.h"

namespace {

constexpr int AttemptsPerPass = 1000;
constexpr SearchRectangle FallbackBounds{5, 5, 123, 123};  // the second pass
// The solid block around a candidate spans x - 3 to x + 4, and y likewise.
constexpr int BlockBelow = 3;
constexpr int BlockAbove = 4;
constexpr std::uint8_t SiteClearance = 15;

}  // namespace

bool clsRMG::IsClearOfSites(std::uint8_t x, std::uint8_t y, std::uint8_t r) const {
    for (int player = 0; player < Players; ++player) {
        const auto& site = SORSites[static_cast<std::size_t>(checked::index(player, 4))];
        const bool insideX = site[0] >= x - r && site[0] <= x + r + 1;
        const bool insideY = site[1] >= y - r && site[1] <= y + r + 1;
        if (insideX && insideY) return false;
    }
    return true;
}

std::pair<std::uint8_t, std::uint8_t> clsRMG::FindSORSite(std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                                                          std::int16_t yMax) {
    const std::array<SearchRectangle, 2> passes{SearchRectangle{xMin, yMin, xMax, yMax}, FallbackBounds};
    for (const SearchRectangle& bounds : passes) {
        for (int attempt = 0; attempt < AttemptsPerPass; ++attempt) {
            const std::uint8_t x = checked::toByte(RandomInteger(bounds.xMin, bounds.xMax));
            const std::uint8_t y = checked::toByte(RandomInteger(bounds.yMin, bounds.yMax));
            if (Height(x, y) == 0) continue;

            bool solidBlock = true;
            for (int dx = -BlockBelow; dx <= BlockAbove; ++dx)
                for (int dy = -BlockBelow; dy <= BlockAbove; ++dy)
                    if (Height(x + dx, y + dy) == 0) solidBlock = false;

            const bool clear = IsClearOfSites(x, y, SiteClearance);
            if (solidBlock && clear) return {x, y};
        }
    }
    ScriptError = "Insufficient land for SOR! ";
    Scripterr = true;
    return {0, 0};
}
