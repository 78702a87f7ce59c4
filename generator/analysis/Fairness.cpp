// Fairness figures of a level's player sites. Everything wraps as the
// preview's scrolling does: column 0 neighbours column 127, row 0 row 127.
// The heights are read once into a map of land and sea; islands are then
// flood-filled from the sites only, by the statistics' rule (cells touching at
// a side or a corner), rather than labelled all over as the statistics' survey
// does: a seed test measures every run, so this is kept cheap.

#include "analysis/Fairness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/LevelObjects.h"
#include "level/LevelLayout.h"
#include "terrain/TerrainGrids.h"

namespace analysis {

namespace {

using level::MapSize;

using terrain::wrap;

// The shortest step from one coordinate to another round the map, -63..64.
int torusDelta(int from, int to) {
    const int forward = wrap(to - from);
    return forward > MapSize / 2 ? forward - MapSize : forward;
}

double torusDistance(const PlacedSite& a, const PlacedSite& b) {
    return std::hypot(torusDelta(a.x, b.x), torusDelta(a.y, b.y));
}

bool within(const PlacedSite& site, const ObjectCell& cell, int radius) {
    const int dx = torusDelta(site.x, cell.x);
    const int dy = torusDelta(site.y, cell.y);
    return dx * dx + dy * dy <= radius * radius;
}

// The map's cells by level row and column, read once from the height area:
// 0 for sea, 1 for land not yet filled, and from 2 on the island a fill gave
// the cell. Wrapping is the same in level and script coordinates.
class LandCells {
public:
    explicit LandCells(const std::string& level) : cells_(MapSize * MapSize) {
        const auto* heights = reinterpret_cast<const unsigned char*>(level.data());
        for (std::size_t k = 0; k < cells_.size(); ++k)
            cells_[k] = static_cast<std::uint16_t>((heights[2 * k] | heights[2 * k + 1]) != 0);  // Unfilled or Sea
    }

    bool isLand(int x, int y) const { return cells_[index(x, y)] != Sea; }

    // Cells of the island at (x, y), filled the first time a site asks.
    int landOfIslandAt(int x, int y) {
        const std::uint16_t cell = cells_[index(x, y)];
        if (cell == Sea) return 0;
        return cell == Unfilled ? fill(index(x, y)) : sizes_[cell - FirstIsland];
    }

private:
    static constexpr std::uint16_t Sea = 0;
    static constexpr std::uint16_t Unfilled = 1;
    static constexpr std::uint16_t FirstIsland = 2;
    static constexpr unsigned Last = MapSize - 1;  // also the mask that wraps a coordinate

    static unsigned index(int x, int y) { return static_cast<unsigned>(wrap(MapSize - 1 - y) * MapSize + wrap(x)); }

    // Every cell is marked as it is queued, so no cell is queued twice and
    // the queue never holds more than the map.
    int fill(unsigned start) {
        const auto island = static_cast<std::uint16_t>(FirstIsland + sizes_.size());
        if (pending_.empty()) pending_.resize(cells_.size());
        std::size_t queued = 0;
        pending_[queued++] = static_cast<std::uint16_t>(start);
        cells_[start] = island;
        int size = 0;
        while (queued > 0) {
            const unsigned at = pending_[--queued];
            ++size;
            const unsigned row = at / MapSize;
            const unsigned column = at % MapSize;
            // Adding Last steps back by one, modulo the map size.
            for (const unsigned rowStep : {Last, 0u, 1u})
                for (const unsigned columnStep : {Last, 0u, 1u}) {
                    const unsigned next = ((row + rowStep) & Last) * MapSize + ((column + columnStep) & Last);
                    if (cells_[next] != Unfilled) continue;
                    cells_[next] = island;
                    pending_[queued++] = static_cast<std::uint16_t>(next);
                }
        }
        sizes_.push_back(size);
        return size;
    }

    std::vector<std::uint16_t> cells_;
    std::vector<int> sizes_;  // of island FirstIsland + k at k
    std::vector<std::uint16_t> pending_;
};

// Land cells within `radius` of the site, row by row of the disc. The offsets
// span at most one lap of the map, so no cell is counted twice however large
// the radius.
int landNear(const LandCells& land, const PlacedSite& site, int radius) {
    const int low = -std::min(radius, MapSize / 2);
    const int high = std::min(radius, MapSize / 2 - 1);
    int count = 0;
    for (int dy = low; dy <= high; ++dy) {
        int reach = 0;  // the widest dx with dx * dx + dy * dy <= radius * radius
        while ((reach + 1) * (reach + 1) + dy * dy <= radius * radius) ++reach;
        for (int dx = std::max(-reach, low); dx <= std::min(reach, high); ++dx)
            count += land.isLand(site.x + dx, site.y + dy) ? 1 : 0;
    }
    return count;
}

int countNear(const std::vector<ObjectCell>& cells, const PlacedSite& site, int radius) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [&](const ObjectCell& cell) { return within(site, cell, radius); }));
}

double ratioOf(std::vector<double> values) {
    if (values.size() < 2) return 1;
    const auto [weakest, strongest] = std::minmax_element(values.begin(), values.end());
    return *strongest == 0 ? 1 : *weakest / *strongest;
}

template <typename Figure>
double ratioOf(const std::vector<SiteFairness>& sites, Figure figure) {
    std::vector<double> values;
    for (const SiteFairness& site : sites) values.push_back(static_cast<double>(figure(site)));
    return ratioOf(std::move(values));
}

FairnessRatios ratiosOf(const std::vector<SiteFairness>& sites) {
    FairnessRatios ratios;
    ratios.islandLand = ratioOf(sites, [](const SiteFairness& site) { return site.islandLand; });
    ratios.landNearby = ratioOf(sites, [](const SiteFairness& site) { return site.landNearby; });
    ratios.treesNearby = ratioOf(sites, [](const SiteFairness& site) { return site.treesNearby; });
    ratios.wildiesNearby = ratioOf(sites, [](const SiteFairness& site) { return site.wildiesNearby; });
    std::vector<double> distances;
    for (const SiteFairness& site : sites)
        if (site.nearestRival) distances.push_back(*site.nearestRival);
    ratios.nearestRival = ratioOf(std::move(distances));
    return ratios;
}

}  // namespace

double FairnessRatios::weakest() const {
    return std::min({islandLand, landNearby, treesNearby, wildiesNearby, nearestRival});
}

LevelFairness measureFairness(const std::string& level, int radius) {
    LevelFairness fairness;
    fairness.radius = std::clamp(radius, 0, MapSize);  // 128 already reaches every cell

    const LevelObjects objects = objectsOfLevel(level);
    LandCells land(level);
    const std::vector<PlacedSite>& sites = objects.sites;
    for (const PlacedSite& site : sites) {
        SiteFairness figures;
        figures.site = site;
        figures.islandLand = land.landOfIslandAt(site.x, site.y);
        figures.landNearby = landNear(land, site, fairness.radius);
        figures.treesNearby = countNear(objects.trees, site, fairness.radius);
        figures.wildiesNearby = countNear(objects.wildies, site, fairness.radius);
        for (const PlacedSite& other : sites) {
            if (other.player == site.player) continue;
            const double distance = torusDistance(site, other);
            if (!figures.nearestRival || distance < *figures.nearestRival) figures.nearestRival = distance;
        }
        fairness.sites.push_back(figures);
    }
    if (fairness.sites.size() >= 2) fairness.ratios = ratiosOf(fairness.sites);
    return fairness;
}

}  // namespace analysis
