// WILDIES and TREES: one scattering procedure over the land of a
// rectangle, at a density given as a percentage of the rectangle's land cells.
// The two commands differ only in what they append and count.
//
// Deliberate quirks: N attempts from the density make N + 1 attempts; the
// product is rounded half to even before the division by 100, which drops the
// remainder towards zero; the counters are raised even when the object list is
// full. An attempt whose draws all fall on water places nothing.

#include <cmath>

#include "CheckedArithmetic.h"
#include "Rounding.h"
#include "placement/Placement.h"

namespace placement {

namespace {

constexpr int DrawPairsPerAttempt = 32001;
constexpr std::uint8_t ScatterClearance = 3;
constexpr int DensityDivisor = 100;

// The rounded product of land cells and density, as a signed 32-bit number.
std::int32_t roundedProduct(std::int16_t landCells, float density) {
    const double rounded = numeric::roundHalfEven(static_cast<double>(landCells) * static_cast<double>(density));
    // Far outside 32 bits: refused before the conversion to a whole number.
    if (std::fabs(rounded) > 4.0e9) throw ScriptFault(ScriptFault::Kind::Overflow, "32-bit overflow");
    return checked::toInt32(static_cast<long long>(rounded));
}

// Scatters over the land of a rectangle; `place` appends one object at a land
// cell clear of the sites and raises its counter.
void scatterObjects(const HeightCells& heights, const SiteTable& sites, RunServices& run, float density,
                    const CellRectangle& rectangle, const std::function<void(std::uint8_t, std::uint8_t)>& place) {
    const CellRectangle bounds = clampAndOrder(rectangle);

    // The loop bounds are bytes; a cell past the grid fails the line here,
    // before anything is placed.
    const std::uint8_t xLast = checked::toByte(bounds.xMax);
    const std::uint8_t yLast = checked::toByte(bounds.yMax);
    std::int16_t areaLand = 0;
    for (int x = bounds.xMin; x <= xLast; ++x)
        for (int y = bounds.yMin; y <= yLast; ++y)
            if (terrain::cellAt(heights, x, y) != 0) areaLand = checked::add16(areaLand, 1);

    const std::int16_t lastAttempt = checked::toInt16(roundedProduct(areaLand, density) / DensityDivisor);
    for (int attempt = 0; attempt <= lastAttempt; ++attempt) {
        bool onLand = false;
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        run.progress.checkStop();
        for (int pair = 0; pair < DrawPairsPerAttempt && !onLand; ++pair) {
            x = checked::toByte(run.random.randomInteger(bounds.xMin, bounds.xMax));
            y = checked::toByte(run.random.randomInteger(bounds.yMin, bounds.yMax));
            onLand = terrain::cellAt(heights, x, y) != 0;
        }
        if (onLand && isClearOfSites(sites, x, y, ScatterClearance)) place(x, y);
    }
    run.progress.stepProgress();
}

}  // namespace

void createWildies(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                   RunServices& run, float density, const CellRectangle& rectangle) {
    scatterObjects(heights, sites, run, density, rectangle, [&](std::uint8_t x, std::uint8_t y) {
        image.addObject(x, y, level::wildieRecord(), run.status);
        counts.wildies = checked::add16(counts.wildies, 1);
    });
}

// The tree kind is drawn only once a clear cell is found.
void createTrees(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                 RunServices& run, float density, const CellRectangle& rectangle) {
    scatterObjects(heights, sites, run, density, rectangle, [&](std::uint8_t x, std::uint8_t y) {
        const auto kind = static_cast<std::uint8_t>(run.random.randomInteger(1, 3));
        image.addObject(x, y, level::treeRecord(kind), run.status);
        counts.trees = checked::add16(counts.trees, 1);
    });
}

}  // namespace placement
