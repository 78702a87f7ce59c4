/*
 * Chooses which runs of a seed sweep get a preview and makes their pictures. runsToPicture fills
 * the list up to a limit in priority order and skips runs already chosen. picturedRuns takes at
 * most 36 runs, generates each level again from the script and seed, draws it and encodes it as
 * PNG.
 */
#include "ReportPictures.h"

#include <algorithm>

#include "DrawMap.h"
#include "PngFile.h"

namespace report {

namespace {

constexpr std::size_t FailedPicturesKept = 12;
constexpr std::size_t PicturesInReport = 36;

// A run is identified by its seed and requested players together. The search is linear and returns
// null when no row has that pair.
const analysis::SweepRow* rowOf(const analysis::SweepResult& result, const analysis::RunKey& run) {
    const auto found = std::find_if(result.rows.begin(), result.rows.end(), [&](const analysis::SweepRow& row) {
        return row.seed == run.seed && row.requestedPlayers == run.requestedPlayers;
    });
    return found == result.rows.end() ? nullptr : &*found;
}

}  // namespace

std::vector<PicturedRun> runsToPicture(const analysis::SweepResult& result, std::size_t limit) {
    std::vector<PicturedRun> chosen;
    const auto taken = [&](const analysis::SweepRow& row) {
        return std::any_of(chosen.begin(), chosen.end(), [&](const PicturedRun& run) {
            return run.row.seed == row.seed && run.row.requestedPlayers == row.requestedPlayers;
        });
    };
    const auto choose = [&](const analysis::SweepRow& row, PicturedRun::Reason reason) {
        // Past the limit, or for a run already taken, choose does nothing, so a run that both
        // failed and is least fair appears only once, as Failed.
        if (chosen.size() < limit && !taken(row)) chosen.push_back({row, reason, {}});
    };

    // Failed runs fill at most 12 places, which leaves room in a 36-picture report for least fair
    // and sample runs.
    const std::size_t failedLimit = std::min(limit, FailedPicturesKept);
    // The loop goes turn by turn across the groups: every group's first run comes before any
    // group's second, so one large group cannot take all the failed places.
    for (std::size_t turn = 0; turn < analysis::FailureGroup::FirstRunsKept; ++turn)
        for (const analysis::FailureGroup& group : result.summary.failures)
            if (turn < group.firstRuns.size() && chosen.size() < failedLimit)
                if (const analysis::SweepRow* row = rowOf(result, group.firstRuns[turn]))
                    choose(*row, PicturedRun::Reason::Failed);
    for (const analysis::SweepRow& row : result.summary.leastFair) choose(row, PicturedRun::Reason::LeastFair);
    for (const analysis::SweepRow& row : result.rows)
        if (row.succeeded()) choose(row, PicturedRun::Reason::Sample);
    return chosen;
}

std::vector<PicturedRun> picturedRuns(const analysis::SweepRequest& request, const analysis::SweepResult& result) {
    std::vector<PicturedRun> runs = runsToPicture(result, PicturesInReport);
    for (PicturedRun& run : runs) {
        std::string reason;
        const std::string level = analysis::runSweepSeed(request.script, run.row.seed, run.row.requestedPlayers).level;
        // When encoding fails, png stays empty and the reason is dropped; the card then shows a
        // placeholder.
        run.png = preview::pngOf(preview::pictureOf(level), reason).value_or(std::string());
    }
    return runs;
}

}  // namespace report
