// quenlor-rmg-cli: runs a level script headless and writes the level pair.
// The pipeline: read the command line and the script, check that the files
// asked for can be written, generate, save, report.

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "CheckCommand.h"
#include "DefaultScript.h"
#include "ExitCodes.h"
#include "FileIO.h"
#include "Generator.h"
#include "LevelCommand.h"
#include "Options.h"
#include "RunReport.h"
#include "RunTimeout.h"
#include "SeedsCommand.h"
#include "Utf8Arguments.h"
#include "analysis/Fairness.h"
#include "level/LevelFiles.h"

namespace {

using namespace cli;

struct Script {
    std::string text;
    std::string error;
};

// Reads the script the way the window's Open Script does: 10000 bytes at most,
// cut at a 0 byte, LF line ends read as line ends.
Script loadScript(const Options& options) {
    if (options.scriptPath.empty()) return {defaultScript(), {}};
    const files::BoundedRead read = readScriptSource(options.scriptPath);
    if (!read.ok()) return {{}, "cannot read script " + options.scriptPath + ": " + read.error};
    const files::ScriptBytes script = files::scriptFromFileBytes(read.bytes);
    if (script.truncated)
        std::cerr << ProgramName << ": warning: script " << options.scriptPath << " is longer than "
                  << files::ScriptByteLimit << " bytes; only the first " << files::ScriptByteLimit << " are used\n";
    return {files::withScriptLineEnds(script.text), {}};
}

// Every file the run is asked to write, checked before the run so that a
// missing folder is found before minutes of generating.
std::string checkOutputs(const Options& options) {
    if (!options.output.empty()) {
        const std::string header = files::headerPathFor(options.output);
        if (std::string reason = checkCanSave(options.output); !reason.empty())
            return "cannot write level " + options.output + ": " + reason;
        if (std::string reason = checkCanSave(header); !reason.empty())
            return "cannot write header " + header + ": " + reason;
    }
    if (!options.png.empty())
        if (std::string reason = checkCanSave(options.png); !reason.empty())
            return "cannot write picture " + options.png + ": " + reason;
    return {};
}

// Saves what the run made and was asked for; the first failure's message.
std::string saveOutputs(const Options& options, const GenerationResult& generated, RunReport& report) {
    if (!options.output.empty()) {
        if (std::string message = saveLevelPair(options.output, generated.level, generated.header); !message.empty())
            return message;
        report.levelPath = options.output;
        report.headerPath = files::headerPathFor(options.output);
    }
    if (!options.png.empty()) {
        if (std::string message = savePicture(options.png, generated.level); !message.empty()) return message;
        report.pngPath = options.png;
    }
    return {};
}

int finish(const RunReport& report, bool json, bool quiet, int exitCode) {
    if (!report.error.empty()) std::cerr << ProgramName << ": " << report.error << '\n';
    if (json)
        printJson(report);
    else if (!(quiet && exitCode == ExitOk))
        printText(report);
    return exitCode;
}

int exitCodeOf(const GenerationResult& generated) {
    if (generated.stopped()) return ExitStopped;
    return generated.succeeded() ? ExitOk : ExitScriptFailed;
}

}  // namespace

int main(int argc, char** argv) {
    Utf8Arguments arguments(argc, argv);
    const CommandLine commandLine = parseCommandLine(arguments.count(), arguments.values());
    RunReport report;
    if (!commandLine.options) {
        if (commandLine.usageError.empty()) return commandLine.exitCode;  // help or version
        report.error = commandLine.usageError;
        return finish(report, commandLine.json, false, commandLine.exitCode);
    }
    const Options& options = *commandLine.options;
    if (!options.level.empty()) return runLevelCommand({options.level, options.png, options.json});

    const Script script = loadScript(options);
    report.error = script.error;
    if (report.error.empty() && options.check)
        return checkScriptFile(options.scriptPath.empty()  ? "<built-in>"
                               : options.scriptPath == "-" ? "<stdin>"
                                                           : options.scriptPath,
                               script.text, options.players, options.json);
    if (report.error.empty() && !options.seeds.empty()) {
        const std::string name = options.scriptPath.empty() ? "the built-in script" : options.scriptPath;
        return runSeedsCommand(
            {name, script.text, options.seeds, options.playerCounts, options.jobs, options.json, options.report});
    }
    if (report.error.empty()) report.error = checkOutputs(options);
    if (!report.error.empty()) return finish(report, options.json, false, ExitUsageOrFile);

    RunOptions runOptions;
    runOptions.seed = options.seed;
    const auto started = std::chrono::steady_clock::now();
    {
        RunTimeout timeout(options.timeoutSeconds);
        runOptions.stop = timeout.flag();
        report.generated = Generator().generateMap(script.text, options.players, runOptions);
    }
    report.elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    const GenerationResult& generated = *report.generated;
    if (generated.succeeded()) report.fairness = analysis::measureFairness(generated.level);

    int exitCode = exitCodeOf(generated);
    if (generated.stopped()) {
        report.error = "stopped after the --timeout of " + std::to_string(*options.timeoutSeconds) +
                       " seconds; nothing was written";
    } else if (generated.succeeded() || options.saveOnError) {
        report.error = saveOutputs(options, generated, report);
        if (!report.error.empty()) exitCode = ExitUsageOrFile;
    }
    if (report.error.empty() && options.output.empty() && !options.quiet && !generated.stopped())
        std::cerr << ProgramName << ": no --output given: the level was not written\n";
    return finish(report, options.json, options.quiet, exitCode);
}
