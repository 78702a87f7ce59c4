// Land smoothing: every cell that is not sea takes the mean of its eight
// neighbours, wrapping around the map edges, once per pass.
//
// Deliberate quirks, each kept because seeds must reproduce their levels:
// - the update is in place in scan order (x outer, y inner), so a cell sees
//   the new values of its west column and its north neighbour, and at the seams
//   the wrap-around reverses that;
// - the cell's own height takes no part, so a lone cell vanishes;
// - sea (height 0) never changes; negative heights are smoothed like land;
// - neighbours and their sum are 16-bit, overflow is a fault, and the sum is
//   divided by 8 truncating towards zero;
// - one progress step per call, whatever the number of passes.

#include "terrain/SmoothLand.h"

#include "CheckedArithmetic.h"

namespace terrain {

bool smoothLand(HeightCells& heights, Progress& progress, std::int16_t Passes) {
    bool changed = false;
    for (int pass = 1; pass <= Passes; ++pass) {
        for (int x = 0; x < level::MapSize; ++x) {
            const auto& west = heights[static_cast<std::size_t>(wrap(x - 1))];
            const auto& east = heights[static_cast<std::size_t>(wrap(x + 1))];
            auto& column = heights[static_cast<std::size_t>(x)];
            for (int y = 0; y < level::MapSize; ++y) {
                if (column[y] == 0) continue;
                const int north = wrap(y - 1);
                const int south = wrap(y + 1);
                const std::array<std::int16_t, 8> neighbours{
                    checked::toInt16(west[north]),   checked::toInt16(west[y]),      checked::toInt16(west[south]),
                    checked::toInt16(east[north]),   checked::toInt16(east[y]),      checked::toInt16(east[south]),
                    checked::toInt16(column[north]), checked::toInt16(column[south])};
                std::int16_t sum = 0;
                for (const std::int16_t height : neighbours) sum = checked::add16(sum, height);
                if (column[y] != sum / 8) changed = true;
                column[y] = sum / 8;
            }
        }
    }
    progress.stepProgress();
    return changed;
}

}  // namespace terrain
