// Island measurement for the statistics: labels, sizes and their order.
//
// Every land cell first gets its own label in scan order (y outer, x inner).
// The islands are then joined with a union-find over those labels instead of
// relabelling the whole grid for every land cell; each island ends up with the
// label of its first cell, which is its smallest. Sizes are counted in order of
// each island's first cell and sorted largest first with a stable sort, so
// islands of equal size keep that order.

#include "terrain/IslandSurvey.h"

#include <algorithm>
#include <vector>

#include "CheckedArithmetic.h"

namespace terrain {
namespace {

// Union-find over labels 1..n; the root of a set is always its smallest label.
class LabelSets {
public:
    explicit LabelSets(int labels) : parent_(static_cast<std::size_t>(labels) + 1) {
        for (std::size_t label = 0; label < parent_.size(); ++label) parent_[label] = static_cast<int>(label);
    }

    int find(int label) {
        while (parent_[at(label)] != label) {
            parent_[at(label)] = parent_[at(parent_[at(label)])];
            label = parent_[at(label)];
        }
        return label;
    }

    void join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a < b)
            parent_[at(b)] = a;
        else
            parent_[at(a)] = b;
    }

private:
    static std::size_t at(int label) { return static_cast<std::size_t>(label); }
    std::vector<int> parent_;
};

void labelLandCells(const HeightCells& grid, IslandSurvey& survey) {
    for (int y = 0; y < level::MapSize; ++y) {
        for (int x = 0; x < level::MapSize; ++x) {
            const std::int32_t height = grid[x][y];
            if (height > 0) {
                ++survey.landCount;
                survey.islandCount = checked::add16(survey.islandCount, 1);
                survey.labels[x][y] = survey.islandCount;
            } else {
                survey.labels[x][y] = 0;
            }
            if (height > survey.highestLand) survey.highestLand = checked::toInt16(height);
        }
    }
}

void joinTouchingCells(const HeightCells& grid, IslandSurvey& survey, LabelSets& sets,
                       const std::function<void()>& beforeRow) {
    // East, south and the two southern diagonals: with wrap-around every pair
    // of touching cells is seen once from one of its two cells.
    constexpr std::array<std::array<int, 2>, 4> forward{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
    for (int y = 0; y < level::MapSize; ++y) {
        beforeRow();
        for (int x = 0; x < level::MapSize; ++x) {
            if (grid[x][y] <= 0) continue;
            for (const auto& [dx, dy] : forward) {
                const std::int16_t neighbour = survey.labels[wrap(x + dx)][wrap(y + dy)];
                if (neighbour != 0) sets.join(survey.labels[x][y], neighbour);
            }
        }
    }
    for (auto& column : survey.labels) {
        for (std::int16_t& label : column) {
            if (label != 0) label = static_cast<std::int16_t>(sets.find(label));
        }
    }
}

void countAndSortIslands(IslandSurvey& survey) {
    std::vector<std::int16_t> rowOfLabel(static_cast<std::size_t>(survey.landCount) + 1, 0);
    survey.islandCount = 0;
    for (int y = 0; y < level::MapSize; ++y) {
        for (int x = 0; x < level::MapSize; ++x) {
            const std::int16_t label = survey.labels[x][y];
            if (label < 1) continue;
            std::int16_t& row = rowOfLabel[static_cast<std::size_t>(label)];
            if (row == 0) {
                survey.islandCount = checked::add16(survey.islandCount, 1);
                row = survey.islandCount;
                survey.table[static_cast<std::size_t>(row)][0] = label;
            }
            auto& size = survey.table[static_cast<std::size_t>(row)][1];
            size = checked::add16(size, 1);
        }
    }
    const auto first = survey.table.begin() + 1;
    std::stable_sort(first, first + survey.islandCount, [](const auto& a, const auto& b) { return a[1] > b[1]; });
}

}  // namespace

void surveyIslands(const HeightCells& grid, IslandSurvey& survey, const std::function<void()>& beforeRow) {
    for (auto& row : survey.table) row = {0, 0};
    survey.islandCount = 0;
    survey.landCount = 0;
    survey.highestLand = 0;
    labelLandCells(grid, survey);
    LabelSets sets(survey.landCount);
    joinTouchingCells(grid, survey, sets, beforeRow);
    countAndSortIslands(survey);
}

}  // namespace terrain
