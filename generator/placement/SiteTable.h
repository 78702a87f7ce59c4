#pragma once

// The players' reincarnation sites of a run, which every later placement keeps
// its distance from.

#include <array>
#include <cstdint>

namespace placement {

struct Cell {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};

struct SiteTable {
    std::uint8_t players = 0;     // entries 0..players-1 take part in the clearance test
    std::array<Cell, 4> cells{};  // an entry still at (0, 0) counts as a site there
    std::int16_t placed = 0;      // RSITE lines carried out; later ones are skipped
    std::int16_t lastPlayer = 0;  // player of the last RSITE line, whose site is levelled
};

// Counters the statistics report.
struct PlacedCounts {
    std::int16_t wildies = 0;
    std::int16_t trees = 0;
    std::int16_t heads = 0;
};

}  // namespace placement
