// The island measurement of the statistics in its literal form.

#include <algorithm>
#include <array>

#include "CheckedArithmetic.h"
#include "LiteralTerrain.h"

namespace oracle {
namespace {

constexpr int size = level::MapSize;

// Takes the smallest nonzero label among the cell and its eight wrapped neighbours. It then
// rewrites to that label every label in the whole grid that equals one of the neighbours' labels,
// so distant cells sharing such a label follow too.
void mergeNeighbourLabels(terrain::LabelCells& labels, int x, int y) {
    using terrain::wrap;
    const std::array<std::int16_t, 8> neighbours{labels[wrap(x + 1)][y],           labels[wrap(x - 1)][y],
                                                 labels[x][wrap(y - 1)],           labels[x][wrap(y + 1)],
                                                 labels[wrap(x - 1)][wrap(y - 1)], labels[wrap(x - 1)][wrap(y + 1)],
                                                 labels[wrap(x + 1)][wrap(y - 1)], labels[wrap(x + 1)][wrap(y + 1)]};
    std::int16_t smallest = labels[x][y];
    for (const std::int16_t label : neighbours) {
        if (label != 0 && label < smallest) smallest = label;
    }
    for (auto& column : labels) {
        for (std::int16_t& label : column) {
            if (label != 0 && label != smallest &&
                std::find(neighbours.begin(), neighbours.end(), label) != neighbours.end())
                label = smallest;
        }
    }
}

}  // namespace

void surveyIslandsLiteral(const terrain::HeightCells& grid, terrain::IslandSurvey& survey,
                          const std::function<void()>& beforeRow) {
    auto& table = survey.table;
    // Row 0 is kept out of the islands and serves as swap space for the sort below.
    for (auto& row : table) row = {0, 0};
    survey.islandCount = 0;
    survey.landCount = 0;
    survey.highestLand = 0;

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Land is height above 0; each land cell first gets its own label, 1, 2, 3 and so on
            // in row-by-row order, through the checked 16-bit add.
            if (grid[x][y] > 0) {
                survey.landCount += 1;
                survey.islandCount = checked::add16(survey.islandCount, 1);
                survey.labels[x][y] = survey.islandCount;
            } else {
                survey.labels[x][y] = 0;
            }
            if (grid[x][y] > survey.highestLand) survey.highestLand = checked::toInt16(grid[x][y]);
        }
    }

    for (int y = 0; y < size; ++y) {
        // Called once per row of the merge pass and nowhere else.
        beforeRow();
        for (int x = 0; x < size; ++x) {
            if (grid[x][y] > 0) mergeNeighbourLabels(survey.labels, x, y);
        }
    }

    survey.islandCount = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::int16_t label = survey.labels[x][y];
            if (label < 1) continue;
            int row = 0;
            while (row <= survey.islandCount && table[static_cast<std::size_t>(row)][0] != label) ++row;
            if (row > survey.islandCount) {
                survey.islandCount = checked::add16(survey.islandCount, 1);
                row = survey.islandCount;
                table[static_cast<std::size_t>(row)][0] = label;
            }
            table[static_cast<std::size_t>(row)][1] += 1;
        }
    }

    // Descending bubble sort of rows 1 to islandCount by size; only a strictly larger size swaps,
    // so sizes 3, 5, 3 become 5, 3, 3 with the first 3 still first.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t k = 2; k <= static_cast<std::size_t>(survey.islandCount); ++k) {
            if (table[k][1] > table[k - 1][1]) {
                table[0] = table[k];
                table[k] = table[k - 1];
                table[k - 1] = table[0];
                swapped = true;
            }
        }
    }
}

}  // namespace oracle
