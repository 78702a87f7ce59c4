// The script run: cuts the script into lines, runs them in order, and composes
// the result text. Every run-time fault of a line ends up in the one handler
// here, which adds "Error on Line N - " and the normalised line.

#include "CheckedArithmetic.h"
#include "GenerationResult.h"
#include "script/Interpreter.h"
#include "script/ScriptLimits.h"
#include "script/ScriptLines.h"

namespace script {

bool runLine(LineContext& context, const std::string& rawLine, std::span<const Command> table) {
    RunState& state = context.state;
    state.currentLine = normaliseLine(rawLine);
    if (isSkipped(state.currentLine)) return true;

    const Command* command = findCommand(state.currentLine, table);
    if (!command) return false;
    const std::string& source = command->valueInLineAsWritten ? rawLine : state.currentLine;
    command->run(context, valueFrom(source, command->valueColumn));
    return true;
}

void processScript(std::string script, LineContext& context) {
    RunState& state = context.state;
    ScriptStatus& status = state.status;
    Progress& progress = context.run.progress;
    try {
        std::optional<std::vector<std::string>> lines;
        if (script.size() <= MaxCharacters) lines = cutLines(script, MaxLines);
        if (!lines) {
            // Too long to cut: reported as a failure on the first line past the limit.
            state.lineNumber = MaxLines + 1;
            checked::index(state.lineNumber, MaxLines + 1);
        }

        progress.log("Processing Script");
        progress.stepProgress();

        for (state.lineNumber = 1; state.lineNumber <= static_cast<int>(lines->size()); ++state.lineNumber) {
            progress.setLine(state.lineNumber);
            if (context.lineStarted && *context.lineStarted)
                (*context.lineStarted)({state.lineNumber, state.image.objectCount()});
            if (!runLine(context, (*lines)[static_cast<std::size_t>(state.lineNumber - 1)])) {
                status.fail("Unrecognised Command! ");
                state.errorLine = state.lineNumber;
                return;
            }
            if (status.failed) break;
        }
        if (!status.failed) {
            state.header = level::writeHeader(state.headerValues, state.sites.players, context.carried.optionGO);
            status.text = GenerationResult::SucceededText;
            if (state.statsOn) {
                progress.setLine(0);
                progress.log("Calculating Stats");
                state.survey = terrain::surveyLand(state.heights, context.algorithms, [&] { progress.stepProgress(); });
                state.statsText = terrain::statisticsText(*state.survey, state.counts.wildies, state.counts.trees,
                                                          state.counts.heads, state.sites.players);
            }
            return;
        }
    } catch (const ScriptFault&) {
        // Falls through to the line report below.
    }
    state.errorLine = state.lineNumber;
    status.text += "Error on Line " + std::to_string(state.lineNumber) + " - " + state.currentLine;
    status.failed = true;
}

}  // namespace script
