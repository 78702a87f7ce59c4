// Island fill: closes the marked outline and writes the island's height.
//
// Deliberate: the enclosure pass looks along whole rows and columns without
// wrap-around, so it also fills bays and gaps that have marks on all four
// sides. A Height of -1 writes the marker itself, so such an island stays
// marked for the next one to take over.

#include "../clsRMG.h"

void clsRMG::FillIsland(std::int16_t Height) {
    terrainAlgorithms_->markEnclosedCells(HeightGrid);
    for (auto& column : HeightGrid) {
        for (std::int32_t& cell : column) {
            cell = cell == terrain::OutlineMarker ? Height : cell;  // a plain store, so it vectorises
        }
    }
}
