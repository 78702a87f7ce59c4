// Summing up a seed test. Rows arrive in seed order, so "first seeds" and
// every tie below are decided by seed, never by which thread finished first.

#include "analysis/SweepSummary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <tuple>

namespace analysis {

namespace {

// Callers pass at least one value, since spreadsOf returns before calling it when there are no
// rows. The median index rounds down: with four values {1,2,3,4} it is (4-1)/2 = 1, giving 2.
Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[(values.size() - 1) / 2], values.back()};
}

// A figure pairs its report name and machine-readable key with a function that reads one number
// from a row.
struct Figure {
    const char* name;
    const char* key;
    std::function<double(const SweepRow&)> value;
};

// Built once on first use; the order here is the order of the summary's figures and of the
// report's table lines.
const std::vector<Figure>& statisticsFigures() {
    static const std::vector<Figure> figures = {
        {"Land", "land", [](const SweepRow& row) { return row.statistics.land; }},
        {"Islands", "islands", [](const SweepRow& row) { return row.statistics.islands; }},
        {"Highest Land", "highest_land", [](const SweepRow& row) { return row.statistics.highestLand; }},
        {"Wildies", "wildies", [](const SweepRow& row) { return row.statistics.wildies; }},
        {"Trees", "trees", [](const SweepRow& row) { return row.statistics.trees; }},
        {"Heads", "heads", [](const SweepRow& row) { return row.statistics.heads; }},
    };
    return figures;
}

// Each reader dereferences row.fairness, so only rows that have ratios may be passed with these
// figures.
const std::vector<Figure>& fairnessFigures() {
    static const std::vector<Figure> figures = {
        {"Island land", "island_land", [](const SweepRow& row) { return row.fairness->islandLand; }},
        {"Land nearby", "land_nearby", [](const SweepRow& row) { return row.fairness->landNearby; }},
        {"Trees nearby", "trees_nearby", [](const SweepRow& row) { return row.fairness->treesNearby; }},
        {"Wildies nearby", "wildies_nearby", [](const SweepRow& row) { return row.fairness->wildiesNearby; }},
        {"Nearest rival", "nearest_rival", [](const SweepRow& row) { return row.fairness->nearestRival; }},
    };
    return figures;
}

// No rows gives an empty list, not a spread per figure with zeros, which is how the summary's
// figures or fairness come out empty.
std::vector<FigureSpread> spreadsOf(const std::vector<const SweepRow*>& rows, const std::vector<Figure>& figures) {
    std::vector<FigureSpread> spreads;
    if (rows.empty()) return spreads;
    for (const Figure& figure : figures) {
        std::vector<double> values;
        values.reserve(rows.size());
        for (const SweepRow* row : rows) values.push_back(figure.value(*row));
        spreads.push_back({figure.name, figure.key, spreadOf(std::move(values))});
    }
    return spreads;
}

// The map keys on line then text, so groups start in that order; the stable sort by count puts the
// largest first and keeps that key order among equal counts. For example, counts 3, 5, 3 become 5,
// 3, 3. Rows come in seed order, so firstRuns holds a group's lowest seeds.
std::vector<FailureGroup> failureGroupsOf(const std::vector<SweepRow>& rows) {
    std::map<std::pair<int, std::string>, FailureGroup> groups;
    for (const SweepRow& row : rows) {
        if (row.succeeded()) continue;
        FailureGroup& group = groups[{row.errorLine, row.resultText}];
        group.resultText = row.resultText;
        group.errorLine = row.errorLine;
        ++group.count;
        if (group.firstRuns.size() < FailureGroup::FirstRunsKept)
            group.firstRuns.push_back({row.seed, row.requestedPlayers});
    }
    std::vector<FailureGroup> ordered;
    for (auto& [key, group] : groups) ordered.push_back(std::move(group));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const FailureGroup& a, const FailureGroup& b) { return a.count > b.count; });
    return ordered;
}

// A plain average of the five ratios, used only to break ties in the weakest ratio.
double meanRatio(const FairnessRatios& ratios) {
    return (ratios.islandLand + ratios.landNearby + ratios.treesNearby + ratios.wildiesNearby + ratios.nearestRival) /
           5;
}

// Lowest weakest ratio first; among equals the lower mean of the five, then
// seed order. Each seed once, with its least fair player count: a script
// whose sites do not depend on the count would otherwise fill the list with
// one seed.
std::vector<SweepRow> leastFairOf(const std::vector<const SweepRow*>& rated) {
    std::vector<const SweepRow*> order = rated;
    // Sorting a copy by (weakest, mean) keeps the rows' seed order among exact ties, because the
    // sort is stable.
    std::stable_sort(order.begin(), order.end(), [](const SweepRow* a, const SweepRow* b) {
        return std::make_tuple(a->fairness->weakest(), meanRatio(*a->fairness)) <
               std::make_tuple(b->fairness->weakest(), meanRatio(*b->fairness));
    });
    std::vector<SweepRow> kept;
    for (const SweepRow* row : order) {
        // Stops as soon as LeastFairKept rows are kept, so the linear seed check below scans at
        // most that many rows.
        if (kept.size() == SweepSummary::LeastFairKept) break;
        // The first row of a seed met in sorted order is its least fair player count; the seed's
        // later rows are skipped.
        const bool seedKept =
            std::any_of(kept.begin(), kept.end(), [&](const SweepRow& other) { return other.seed == row->seed; });
        if (!seedKept) kept.push_back(*row);
    }
    return kept;
}

}  // namespace

// Rows for a player count not in playerCounts still count in runs and succeeded, but in no tally.
SweepSummary summarizeSweep(const std::vector<SweepRow>& rows, const std::vector<std::uint8_t>& playerCounts) {
    SweepSummary summary;
    summary.runs = rows.size();
    // One zeroed tally per asked count, in the order asked, so a count with no finished run still
    // shows with 0 of 0.
    for (const std::uint8_t players : playerCounts) summary.byPlayers.push_back({players, 0, 0});

    std::vector<const SweepRow*> succeeded;
    std::vector<const SweepRow*> rated;
    for (const SweepRow& row : rows) {
        const auto tally =
            std::find_if(summary.byPlayers.begin(), summary.byPlayers.end(),
                         [&](const PlayerCountTally& t) { return t.requestedPlayers == row.requestedPlayers; });
        if (tally != summary.byPlayers.end()) ++tally->runs;
        if (!row.succeeded()) continue;
        if (tally != summary.byPlayers.end()) ++tally->succeeded;
        succeeded.push_back(&row);
        // Only succeeded rows with ratios are rated, so every row passed to the fairness figures
        // and to leastFairOf has fairness set.
        if (row.fairness) rated.push_back(&row);
    }
    summary.succeeded = succeeded.size();
    summary.failures = failureGroupsOf(rows);
    summary.figureRuns = succeeded.size();
    summary.figures = spreadsOf(succeeded, statisticsFigures());
    summary.fairnessRuns = rated.size();
    summary.fairness = spreadsOf(rated, fairnessFigures());
    summary.leastFair = leastFairOf(rated);
    return summary;
}

}  // namespace analysis
