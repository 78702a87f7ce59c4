// Fairness figures of a level's player sites. Everything wraps as the
// preview's scrolling does: column 0 neighbours column 127, row 0 row 127.
// Islands are flood-filled from the sites only, by the statistics' rule
// (cells touching at a side or a corner), so a generated level costs a few
// hundred cells of work rather than a survey of the whole map.

#include "Fairness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelFigures.h"
#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

namespace analysis {

namespace {

using level::MapSize;

struct Cell {
    int x;
    int y;
};

int wrapped(int coordinate) { return coordinate & (MapSize - 1); }

// The shortest step from one coordinate to another round the map, -63..64.
int torusDelta(int from, int to) {
    const int forward = wrapped(to - from);
    return forward > MapSize / 2 ? forward - MapSize : forward;
}

double torusDistance(const PlacedSite& a, const PlacedSite& b) {
    return std::hypot(torusDelta(a.x, b.x), torusDelta(a.y, b.y));
}

bool within(const PlacedSite& site, const Cell& cell, int radius) {
    const int dx = torusDelta(site.x, cell.x);
    const int dy = torusDelta(site.y, cell.y);
    return dx * dx + dy * dy <= radius * radius;
}

bool isLand(const std::string& level, int x, int y) { return level::heightAt(level, x, MapSize - 1 - y) > 0; }

// Island sizes by a label per cell; islands are filled when a site asks for them.
class SiteIslands {
public:
    explicit SiteIslands(const std::string& level) : level_(level), labels_(MapSize * MapSize, 0) {}

    int landOfIslandAt(int x, int y) {
        if (!isLand(level_, x, y)) return 0;
        if (labels_[index(x, y)] == 0) fill(x, y);
        return sizes_[labels_[index(x, y)] - 1];
    }

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * MapSize + x); }

    void fill(int x, int y) {
        sizes_.push_back(0);
        const int label = static_cast<int>(sizes_.size());
        std::vector<Cell> pending{{x, y}};
        labels_[index(x, y)] = label;
        while (!pending.empty()) {
            const Cell cell = pending.back();
            pending.pop_back();
            ++sizes_.back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = wrapped(cell.x + dx);
                    const int ny = wrapped(cell.y + dy);
                    if (labels_[index(nx, ny)] != 0 || !isLand(level_, nx, ny)) continue;
                    labels_[index(nx, ny)] = label;
                    pending.push_back({nx, ny});
                }
        }
    }

    const std::string& level_;
    std::vector<int> labels_;
    std::vector<int> sizes_;  // of label k at k - 1
};

// Land cells within `radius` of the site. The offsets span at most one lap of
// the map, so no cell is counted twice however large the radius.
int landNear(const std::string& level, const PlacedSite& site, int radius) {
    const int low = -std::min(radius, MapSize / 2);
    const int high = std::min(radius, MapSize / 2 - 1);
    int land = 0;
    for (int dy = low; dy <= high; ++dy)
        for (int dx = low; dx <= high; ++dx)
            if (dx * dx + dy * dy <= radius * radius && isLand(level, wrapped(site.x + dx), wrapped(site.y + dy)))
                ++land;
    return land;
}

int countNear(const std::vector<Cell>& cells, const PlacedSite& site, int radius) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [&](const Cell& cell) { return within(site, cell, radius); }));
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

    std::vector<Cell> trees;
    std::vector<Cell> wildies;
    for (int k = 1; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.kind() == level::ObjectKind::Tree) trees.push_back({object.x(), object.y()});
        if (object.kind() == level::ObjectKind::Wildie) wildies.push_back({object.x(), object.y()});
    }

    SiteIslands islands(level);
    const std::vector<PlacedSite> sites = sitesOfLevel(level);
    for (const PlacedSite& site : sites) {
        SiteFairness figures;
        figures.site = site;
        figures.islandLand = islands.landOfIslandAt(site.x, site.y);
        figures.landNearby = landNear(level, site, fairness.radius);
        figures.treesNearby = countNear(trees, site, fairness.radius);
        figures.wildiesNearby = countNear(wildies, site, fairness.radius);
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
