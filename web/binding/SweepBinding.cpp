// sweep() and summarizeSweep(): the page runs one worker per core, each
// sweeping its own seeds on its own thread, and merges their rows into the
// summary the tool prints, through the library's own sweep and summary.

#include <emscripten/bind.h>

#include <algorithm>
#include <vector>

#include "EditorText.h"
#include "LevelFigures.h"
#include "PageValues.h"
#include "analysis/SeedSweep.h"
#include "analysis/SweepText.h"

namespace binding {

namespace {

// Each count is checked by playersOf, which throws for anything outside 0-4. Duplicates are kept.
std::vector<std::uint8_t> playerCountsOf(const val& players) {
    std::vector<std::uint8_t> counts;
    const auto length = players["length"].as<std::size_t>();
    for (std::size_t k = 0; k < length; ++k) counts.push_back(playersOf(players[k].as<int>()));
    return counts;
}

// rowFrom reads these same keys back. fairness is null when the run produced no ratios.
val rowOf(const analysis::SweepRow& row) {
    val object = val::object();
    object.set("seed", row.seed);
    object.set("requestedPlayers", row.requestedPlayers);
    object.set("ok", row.succeeded());
    object.set("resultText", textOf(row.resultText));
    object.set("errorLine", row.errorLine);
    object.set("statistics", statisticsOf(row.statistics));
    object.set("sites", row.sites);
    object.set("fairness", orNull(row.fairness, ratiosOf));
    return object;
}

// A row the page kept, read back. Rows are only made of finished runs.
analysis::SweepRow rowFrom(const val& row) {
    analysis::SweepRow read;
    read.seed = row["seed"].as<std::uint32_t>();
    read.requestedPlayers = row["requestedPlayers"].as<std::uint8_t>();
    // A false ok becomes ScriptFailed, whatever the failure was, so any failed run reads back as a
    // script failure.
    read.outcome = row["ok"].as<bool>() ? RunOutcome::Succeeded : RunOutcome::ScriptFailed;
    read.resultText = bytesOfText(row["resultText"].as<std::u16string>());
    read.errorLine = row["errorLine"].as<int>();
    read.statistics = statisticsFrom(row["statistics"]);
    read.sites = row["sites"].as<int>();
    read.fairness = ratiosFrom(row["fairness"]);
    return read;
}

// threads is 1 because each page worker runs one sweep on its own thread. The request is checked
// before the script is converted, so a bad request throws before anything large is built.
val sweep(const std::u16string& scriptText, const val& players, double firstSeed, double lastSeed, const val& onRow) {
    analysis::SweepRequest request;
    request.playerCounts = playerCountsOf(players);
    request.firstSeed = seedOf(firstSeed);
    request.lastSeed = seedOf(lastSeed);
    request.threads = 1;
    if (const std::string problem = request.problem(); !problem.empty()) throwError(problem);
    request.script = EditorText(bytesOfText(scriptText)).scriptText();

    analysis::SweepControl control;
    if (!onRow.isNull() && !onRow.isUndefined())
        control.progress = [&onRow](const analysis::SweepProgress& progress) { onRow(rowOf(progress.row)); };
    return arrayOf(analysis::runSeedSweep(request, control).rows, rowOf);
}

// Used both for the statistic figures and for the fairness ratios, each given as minimum, median
// and maximum.
val spreadOf(const analysis::FigureSpread& figure) {
    val object = val::object();
    object.set("name", textOf(figure.name));
    object.set("key", textOf(figure.key));
    object.set("minimum", figure.spread.minimum);
    object.set("median", figure.spread.median);
    object.set("maximum", figure.spread.maximum);
    return object;
}

val runOf(std::uint32_t seed, std::uint8_t requestedPlayers) {
    val object = val::object();
    object.set("seed", seed);
    object.set("requestedPlayers", requestedPlayers);
    return object;
}

// Counts go out as double, the type of a JavaScript number.
val summaryOf(const analysis::SweepSummary& summary) {
    val object = val::object();
    object.set("runs", static_cast<double>(summary.runs));
    object.set("succeeded", static_cast<double>(summary.succeeded));
    object.set("byPlayers", arrayOf(summary.byPlayers, [](const analysis::PlayerCountTally& tally) {
                   val counts = val::object();
                   counts.set("requestedPlayers", tally.requestedPlayers);
                   counts.set("runs", static_cast<double>(tally.runs));
                   counts.set("succeeded", static_cast<double>(tally.succeeded));
                   return counts;
               }));
    object.set("failures", arrayOf(summary.failures, [](const analysis::FailureGroup& group) {
                   val failure = val::object();
                   failure.set("resultText", textOf(group.resultText));
                   failure.set("errorLine", group.errorLine);
                   failure.set("count", static_cast<double>(group.count));
                   failure.set("firstRuns", arrayOf(group.firstRuns, [](const analysis::RunKey& run) {
                                   return runOf(run.seed, run.requestedPlayers);
                               }));
                   return failure;
               }));
    object.set("figureRuns", static_cast<double>(summary.figureRuns));
    object.set("figures", arrayOf(summary.figures, spreadOf));
    object.set("fairnessRuns", static_cast<double>(summary.fairnessRuns));
    object.set("fairness", arrayOf(summary.fairness, spreadOf));
    object.set("leastFair", arrayOf(summary.leastFair, [](const analysis::SweepRow& row) {
                   val run = runOf(row.seed, row.requestedPlayers);
                   // fairness is dereferenced without a check, so every row in leastFair is
                   // expected to carry ratios.
                   run.set("weakest", row.fairness->weakest());
                   return run;
               }));
    return object;
}

// With `run` (what the page asked and how it went) the text is the tool's
// whole report; without, its summary lines alone.
val summarizeSweep(const std::u16string&, const val& players, const val& rows, const val& run) {
    analysis::SweepRequest request;
    request.playerCounts = playerCountsOf(players);
    std::vector<analysis::SweepRow> keptRows;
    const auto length = rows["length"].as<std::size_t>();
    keptRows.reserve(length);
    // Each kept row is read back through rowFrom.
    for (std::size_t k = 0; k < length; ++k) keptRows.push_back(rowFrom(rows[k]));
    // Workers finish in any order; the summary reads rows as one sweep makes
    // them: seed by seed, the player counts in the order asked.
    const auto askedAt = [&](std::uint8_t players) {
        // Gives the position of a count in the asked list. A count that was not asked gives the
        // list's size, so its rows sort after all asked ones.
        return std::find(request.playerCounts.begin(), request.playerCounts.end(), players) -
               request.playerCounts.begin();
    };
    // Example: asked {4, 2}, with rows (seed 5, 2), (3, 4), (5, 4), sorts to (3, 4), (5, 4), (5,
    // 2). stable_sort keeps the page's order among rows that share a seed and a count.
    std::stable_sort(keptRows.begin(), keptRows.end(), [&](const analysis::SweepRow& a, const analysis::SweepRow& b) {
        return a.seed != b.seed ? a.seed < b.seed : askedAt(a.requestedPlayers) < askedAt(b.requestedPlayers);
    });

    analysis::SweepResult result;
    result.summary = analysis::summarizeSweep(keptRows, request.playerCounts);
    val summary = summaryOf(result.summary);
    // With no run given, only the summary lines are produced.
    if (run.isNull() || run.isUndefined()) {
        summary.set("text", textOf(analysis::sweepSummaryText(result.summary)));
        return summary;
    }
    // With a run, the seed range comes from the page for the report's header. The page's worker
    // count is reported as the thread count, along with the elapsed time and whether the sweep was
    // stopped.
    request.firstSeed = seedOf(run["firstSeed"].as<double>());
    request.lastSeed = seedOf(run["lastSeed"].as<double>());
    result.threads = run["workers"].as<int>();
    result.elapsedSeconds = run["elapsedSeconds"].as<double>();
    result.stopped = run["stopped"].as<bool>();
    summary.set("text",
                textOf(analysis::sweepText(bytesOfText(run["scriptName"].as<std::u16string>()), request, result)));
    return summary;
}

}  // namespace

// sweep runs inside each worker, while summarizeSweep merges the rows those workers return.
EMSCRIPTEN_BINDINGS(sweep) {
    emscripten::function("sweep", &sweep);
    emscripten::function("summarizeSweep", &summarizeSweep);
}

}  // namespace binding
