// Island fill: closes the marked outline and writes the island's height.
//
// Deliberate: the enclosure pass looks along whole rows and columns without
// wrap-around, so it also fills bays and gaps that have marks on all four
// sides. A Height of -1 writes the marker itself, so such an island stays
// marked for the next one to take over.

#include "terrain/CreateIsland.h"

namespace terrain {

void fillIsland(HeightCells& heights, const Algorithms& algorithms, std::int16_t Height) {
    algorithms.markEnclosedCells(heights);
    for (auto& column : heights) {
        for (std::int32_t& cell : column) {
            cell = cell == OutlineMarker ? Height : cell;  // a plain store, so it vectorises
        }
    }
}

}  // namespace terrain
