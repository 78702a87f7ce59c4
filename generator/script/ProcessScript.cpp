// The script run: cuts the script into lines, runs them in order, and composes
// the result text. Every run-time fault of a line ends up in the one handler
// here, which adds "Error on Line N - " and the normalised line.

#include "CheckedArithmetic.h"
#include "Generator.h"
#include "script/Interpreter.h"
#include "script/ScriptLines.h"

namespace script {

bool runLine(LineContext& context, const std::string& rawLine) {
    RunState& state = context.state;
    state.currentLine = normaliseLine(rawLine);
    if (isSkipped(state.currentLine)) return true;

    const CommandSyntax* command = findCommand(state.currentLine);
    if (!command) return false;
    const std::string& source = command->valueInLineAsWritten ? rawLine : state.currentLine;
    handlerFor (*command)(context, valueFrom(source, command->valueColumn));
    return true;
}

void processScript(std::string script, LineContext& context) {
    RunState& state = context.state;
    ScriptStatus& status = state.status;
    Progress& progress = context.run.progress;
    try {
        std::optional<std::vector<std::string>> lines;
        if (script.size() <= static_cast<std::size_t>(Generator::MaxScriptChars))
            lines = cutLines(script, Generator::MaxScriptLines);
        if (!lines) {
            // Too long to cut: reported as a failure on the first line past the limit.
            state.lineNumber = Generator::MaxScriptLines + 1;
            checked::index(state.lineNumber, Generator::MaxScriptLines + 1);
        }

        progress.log("Processing Script");
        progress.stepProgress();

        for (state.lineNumber = 1; state.lineNumber <= static_cast<int>(lines->size()); ++state.lineNumber) {
            if (context.lineStarted && *context.lineStarted)
                (*context.lineStarted)({state.lineNumber, state.image.objectCount()});
            if (!runLine(context, (*lines)[static_cast<std::size_t>(state.lineNumber - 1)])) {
                status.fail("Unrecognised Command! ");
                state.failedLine = state.lineNumber;
                return;
            }
            if (status.failed) break;
        }
        if (!status.failed) {
            state.header = level::writeHeader(state.headerValues, state.sites.players, context.carried.optionGO);
            status.text = GenerationResult::SucceededText;
            if (state.statsOn) {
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
    state.failedLine = state.lineNumber;
    status.text += "Error on Line " + std::to_string(state.lineNumber) + " - " + state.currentLine;
    status.failed = true;
}

}  // namespace script
