// generate(): one run of a script on the calling thread, as the tool runs it
// (a fresh generator each time, so nothing carries over from an earlier run),
// with the level's figures the page shows beside it. The page stops a costly
// run by ending its worker, so there is no stop flag here.

#include <emscripten/bind.h>

#include <string_view>

#include "EditorText.h"
#include "Generator.h"
#include "LevelFigures.h"
#include "PageValues.h"
#include "analysis/Fairness.h"

namespace binding {

namespace {

const char* outcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Succeeded:
            return "succeeded";
        case RunOutcome::ScriptFailed:
            return "script-failed";
        case RunOutcome::Stopped:
            break;
    }
    return "stopped";
}

// The phase is the last name in the log, each ended by CR LF.
val progressOf(const ProgressReport& report) {
    std::string_view log = report.log;
    if (log.ends_with("\r\n")) log.remove_suffix(2);
    const std::size_t lastLineEnd = log.rfind("\r\n");
    val progress = val::object();
    progress.set("phase",
                 textOf(std::string(lastLineEnd == std::string_view::npos ? log : log.substr(lastLineEnd + 2))));
    progress.set("step", report.steps);
    progress.set("line", report.line);
    return progress;
}

val resultOf(const GenerationResult& result) {
    val object = val::object();
    object.set("outcome", val(outcomeName(result.outcome)));
    object.set("ok", result.succeeded());
    object.set("resultText", textOf(result.resultText));
    object.set("statsText", textOf(result.statsText));
    object.set("statistics", statisticsOf(result.statistics));
    object.set("errorLine", result.errorLine);
    object.set("failingLine", textOf(result.errorLineText));
    object.set("seed", result.seed);
    object.set("players", result.players);
    object.set("progressLog", textOf(result.progressLog));
    object.set("progressSteps", result.progressSteps);
    object.set("objectCount", result.objectCount);
    object.set("level", uint8ArrayOf(result.level));
    object.set("header", uint8ArrayOf(result.header));
    object.set("fairness", fairnessOf(analysis::measureFairness(result.level)));
    return object;
}

val generate(const std::u16string& scriptText, int players, double seed, const val& onProgress) {
    const std::uint8_t playerChoice = playersOf(players);
    RunOptions options = RunOptions::withSeed(seedOf(seed));
    if (!onProgress.isNull() && !onProgress.isUndefined())
        options.progress = [&onProgress](const ProgressReport& report) { onProgress(progressOf(report)); };
    const EditorText text(bytesOfText(scriptText));
    return resultOf(Generator().generateMap(text.scriptText(), playerChoice, options));
}

}  // namespace

EMSCRIPTEN_BINDINGS(generation) { emscripten::function("generate", &generate); }

}  // namespace binding
