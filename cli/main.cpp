// quenlor-rmg-cli: runs a level script headless and writes the level pair.
// main reads the command line, picks the command it asks for from the table
// below, reads the script for the commands that run one, and hands over.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "CheckCommand.h"
#include "DefaultScript.h"
#include "ExitCodes.h"
#include "FileIO.h"
#include "GenerateCommand.h"
#include "LevelCommand.h"
#include "Options.h"
#include "OutputClashes.h"
#include "RunReport.h"
#include "SeedsCommand.h"
#include "Utf8Arguments.h"
#include "files/LevelFiles.h"
#include "files/ScriptEncoding.h"

namespace {

using namespace cli;

struct Script {
    std::string text;
    std::string error;
    std::optional<files::NotText> notText;  // where the file stops being text, if it does
};

// Reads the script the way the window's Open Script does: 10000 bytes at most,
// cut at a 0 byte, LF line ends read as line ends.
Script loadScript(const Options& options) {
    if (options.scriptPath.empty()) return {defaultScript(), {}, std::nullopt};
    const files::BoundedRead read = readScriptSource(options.scriptPath);
    if (!read.ok()) return {{}, "cannot read script " + options.scriptPath + ": " + read.error, std::nullopt};
    const files::ScriptBytes script = files::scriptFromFileBytes(read.bytes);
    if (script.truncated)
        std::cerr << ProgramName << ": warning: script " << options.scriptPath << " is longer than "
                  << files::ScriptByteLimit << " bytes; only the first " << files::ScriptByteLimit << " are used\n";
    const std::string_view used = std::string_view(read.bytes).substr(0, files::ScriptByteLimit);
    return {files::withScriptLineEnds(script.text), {}, files::findNotText(used)};
}

std::string scriptName(const Options& options) {
    return options.scriptPath.empty() ? "<built-in>" : options.scriptPath == "-" ? "<stdin>" : options.scriptPath;
}

// The bytes are run as they are all the same, as the window runs them; the
// warning says why the run may not be what the file seemed to hold.
void warnIfNotText(const Options& options, const Script& script) {
    if (script.notText)
        std::cerr << ProgramName << ": warning: script " << scriptName(options)
                  << " is not text: " << script.notText->describe() << '\n';
}

int describeLevel(const Options& options, const Script&) {
    return runLevelCommand({.levelPath = options.level, .png = options.png, .json = options.json});
}

int checkScript(const Options& options, const Script& script) {
    return checkScriptFile(scriptName(options), script.text, options.players, options.json, script.notText);
}

int testSeeds(const Options& options, const Script& script) {
    warnIfNotText(options, script);
    return runSeedsCommand({
        .scriptName = options.scriptPath.empty() ? "the built-in script" : options.scriptPath,
        .script = script.text,
        .seeds = options.seeds,
        .playerCounts = options.playerCounts,
        .jobs = options.jobs,
        .json = options.json,
        .report = options.report,
    });
}

int generate(const Options& options, const Script& script) {
    warnIfNotText(options, script);
    return runGenerateCommand({
        .script = script.text,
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
    int (*run)(const Options& options, const Script& script);
};

constexpr Command Commands[] = {
    {[](const Options& options) { return !options.level.empty(); }, false, describeLevel},
    {[](const Options& options) { return options.check; }, true, checkScript},
    {[](const Options& options) { return !options.seeds.empty(); }, true, testSeeds},
    {[](const Options&) { return true; }, true, generate},
};

int runCommandLine(int argc, char** argv) {
    Utf8Arguments arguments(argc, argv);
    const CommandLine commandLine = parseCommandLine(arguments.count(), arguments.values());
    if (!commandLine.options) {
        if (commandLine.usageError.empty()) return commandLine.exitCode;  // help or version
        return reportRun({.error = commandLine.usageError}, commandLine.json, false, commandLine.exitCode);
    }
    const Options& options = *commandLine.options;
    if (std::string clash = outputClash(options); !clash.empty())
        return reportRun({.error = clash}, options.json, false, ExitUsageOrFile);
    const Command& command =
        *std::find_if(std::begin(Commands), std::end(Commands), [&](const Command& row) { return row.asked(options); });
    if (!command.readsScript) return command.run(options, Script{});
    const Script script = loadScript(options);
    if (!script.error.empty()) return reportRun({.error = script.error}, options.json, false, ExitUsageOrFile);
    return command.run(options, script);
}

// What was printed counts only once it has reached standard output: a full
// disk or a closed pipe there fails the run, which would otherwise end 0.
int checkedStandardOutput(int exitCode) {
    errno = 0;
    std::cout.flush();  // through to the C stream, which the two share
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout) && std::cout.good()) return exitCode;
    std::cerr << ProgramName
              << ": cannot write standard output: " << (error != 0 ? std::strerror(error) : "Write error") << '\n';
    // A run that had failed already keeps the status that says how.
    return exitCode == ExitOk ? ExitUsageOrFile : exitCode;
}

}  // namespace

int main(int argc, char** argv) { return checkedStandardOutput(runCommandLine(argc, argv)); }
