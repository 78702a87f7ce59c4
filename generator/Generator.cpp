// generateMap: the pipeline of one run. A fresh run state, the script run
// line by line, the heights written into the level image, and one result.

#include "Generator.h"

#include <chrono>
#include <memory>

#include "analysis/LevelObjects.h"
#include "script/Interpreter.h"

namespace {

std::uint32_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

GenerationResult Generator::generateMap(std::string script, std::uint8_t players, const RunOptions& options) {
    GenerationResult result;
    result.seed = options.seed.value_or(clockSeed());

    // About 200 KB: on the heap, so that runs in worker threads need no big stack.
    const auto state = std::make_unique<RunState>();
    state->sites.players = players;
    RandomSource random(result.seed);
    Progress progress(options.progress, options.stop);
    RunServices run{random, progress, state->status};
    script::LineContext context{*state, run, carried_, *algorithms_};

    bool stopped = false;
    try {
        script::processScript(std::move(script), context);
    } catch (const RunStopped&) {
        stopped = true;
    }

    // Heights outside 0-65535 cannot be stored: they are written clamped, and a
    // run that had succeeded is turned into a failure so no wrong level passes quietly.
    const bool heightsFit = state->image.writeHeightArea(state->heights);
    if (!heightsFit && !state->status.failed && !stopped) {
        state->status.fail("Negative heights written as sea! ");
        state->header.assign(level::HeaderBytes, '\0');
    }

    if (stopped) {
        result.outcome = RunOutcome::Stopped;
        result.resultText = GenerationResult::StoppedText;
        state->header.assign(level::HeaderBytes, '\0');  // an unfinished level has no header
    } else {
        result.outcome = state->status.failed ? RunOutcome::ScriptFailed : RunOutcome::Succeeded;
        result.resultText = state->status.text;
        result.errorLine = state->failedLine;
        if (state->failedLine > 0) result.errorLineText = state->currentLine;
    }

    const terrain::LandSurvey survey =
        state->survey ? *state->survey : terrain::surveyLand(state->heights, *algorithms_);
    result.statistics = {survey.land,           survey.islands,      survey.largestIslands, survey.highestLand,
                         state->counts.wildies, state->counts.trees, state->counts.heads,   state->sites.players};
    result.statsText = std::move(state->statsText);
    result.players = state->sites.players;
    result.progressLog = progress.text();
    result.progressSteps = progress.steps();
    result.objectCount = state->image.objectCount();
    result.header = std::move(state->header);
    result.level = state->image.release();
    result.sites = analysis::objectsOfLevel(result.level).sites;  // the one reader of site records
    return result;
}
