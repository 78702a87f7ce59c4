// quenlor-rmg-cli: runs a level script headless and writes the level pair.
// main reads the command line, picks the command it asks for from the table
// below, reads the script for the commands that run one, and hands over.

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>

#include "CheckCommand.h"
#include "DefaultScript.h"
#include "ExitCodes.h"
#include "FileIO.h"
#include "GenerateCommand.h"
#include "LevelCommand.h"
#include "Options.h"
#include "RunReport.h"
#include "SeedsCommand.h"
#include "Utf8Arguments.h"
#include "files/LevelFiles.h"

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

int describeLevel(const Options& options, const std::string&) {
    return runLevelCommand({.levelPath = options.level, .png = options.png, .json = options.json});
}

int checkScript(const Options& options, const std::string& script) {
    const std::string name = options.scriptPath.empty()  ? "<built-in>"
                             : options.scriptPath == "-" ? "<stdin>"
                                                         : options.scriptPath;
    return checkScriptFile(name, script, options.players, options.json);
}

int testSeeds(const Options& options, const std::string& script) {
    return runSeedsCommand({
        .scriptName = options.scriptPath.empty() ? "the built-in script" : options.scriptPath,
        .script = script,
        .seeds = options.seeds,
        .playerCounts = options.playerCounts,
        .jobs = options.jobs,
        .json = options.json,
        .report = options.report,
    });
}

int generate(const Options& options, const std::string& script) {
    return runGenerateCommand({
        .script = script,
        .players = options.players,
        .seed = options.seed,
        .output = options.output,
        .png = options.png,
        .timeoutSeconds = options.timeoutSeconds,
        .json = options.json,
        .saveOnError = options.saveOnError,
        .quiet = options.quiet,
    });
}

// One row per command. The first row whose command the command line asks
// for runs; generating is what is left when it asks for none of the others.
struct Command {
    bool (*asked)(const Options& options);
    bool readsScript;  // the script is read first; when it cannot be, nothing runs
    int (*run)(const Options& options, const std::string& script);
};

constexpr Command Commands[] = {
    {[](const Options& options) { return !options.level.empty(); }, false, describeLevel},
    {[](const Options& options) { return options.check; }, true, checkScript},
    {[](const Options& options) { return !options.seeds.empty(); }, true, testSeeds},
    {[](const Options&) { return true; }, true, generate},
};

}  // namespace

int main(int argc, char** argv) {
    Utf8Arguments arguments(argc, argv);
    const CommandLine commandLine = parseCommandLine(arguments.count(), arguments.values());
    if (!commandLine.options) {
        if (commandLine.usageError.empty()) return commandLine.exitCode;  // help or version
        return reportRun({.error = commandLine.usageError}, commandLine.json, false, commandLine.exitCode);
    }
    const Options& options = *commandLine.options;
    const Command& command =
        *std::find_if(std::begin(Commands), std::end(Commands), [&](const Command& row) { return row.asked(options); });
    if (!command.readsScript) return command.run(options, {});
    const Script script = loadScript(options);
    if (!script.error.empty()) return reportRun({.error = script.error}, options.json, false, ExitUsageOrFile);
    return command.run(options, script.text);
}
