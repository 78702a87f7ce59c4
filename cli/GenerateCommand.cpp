/*
 * Runs one generation from parsed options. It checks that each output can be saved, times the run
 * under an optional timeout, and measures fairness when the script succeeded. Then it saves the
 * level pair and the picture, and hands the RunReport to reportRun for printing and the exit
 * status. The report is filled step by step and carries either the first error or the paths
 * written.
 */
#include "GenerateCommand.h"

#include <array>
#include <charconv>
#include <chrono>
#include <iostream>

#include "ExitCodes.h"
#include "FileIO.h"
#include "Generator.h"
#include "Options.h"
#include "RunReport.h"
#include "RunTimeout.h"
#include "analysis/Fairness.h"
#include "files/LevelFiles.h"

namespace cli {

namespace {

// Checks the level, then its header, then the picture, and returns the first failure. Nothing is
// written here.
std::string checkOutputs(const GenerateOptions& options) {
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
std::string saveOutputs(const GenerateOptions& options, const GenerationResult& generated, RunReport& report) {
    // The level pair is saved before the picture. If the picture then fails, the level stays saved
    // and its paths stay in the report.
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

// "2 s", "0.5 s": the fewest digits that give the number back, never an exponent.
std::string secondsText(double seconds) {
    // The fixed form of any finite double fits in 400 characters, since the largest has 309
    // integer digits. For example, 0.5 becomes "0.5 s".
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), seconds, std::chars_format::fixed);
    return std::string(digits.data(), written.ptr) + " s";
}

// Stopped is checked first, so a run the timeout ended exits 3 even when it also failed.
int exitCodeOf(const GenerationResult& generated) {
    if (generated.stopped()) return ExitStopped;
    return generated.succeeded() ? ExitOk : ExitScriptFailed;
}

GenerationResult generate(const GenerateOptions& options) {
    // The timeout lasts only for the generateMap call below, which polls its flag. An absent seed
    // is passed on as absent.
    const RunTimeout timeout(options.timeoutSeconds);
    RunOptions runOptions;
    runOptions.seed = options.seed;
    runOptions.stop = timeout.flag();
    return Generator().generateMap(options.script, options.players, runOptions);
}

}  // namespace

int runGenerateCommand(const GenerateOptions& options) {
    RunReport report;
    report.error = checkOutputs(options);
    // A file problem ends the command with exit 2 before any generating.
    if (!report.error.empty()) return reportRun(report, options.json, false, ExitUsageOrFile);

    const auto started = std::chrono::steady_clock::now();
    report.generated = generate(options);
    report.elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    const GenerationResult& generated = *report.generated;
    // Fairness is measured only for a successful run.
    if (generated.succeeded()) report.fairness = analysis::measureFairness(generated.level);

    int exitCode = exitCodeOf(generated);
    if (generated.stopped()) {
        report.error =
            "stopped after the --timeout of " + secondsText(*options.timeoutSeconds) + "; nothing was written";
    } else if (generated.succeeded() || options.saveOnError) {
        report.error = saveOutputs(options, generated, report);
        // A save failure turns even a successful run's status into 2.
        if (!report.error.empty()) exitCode = ExitUsageOrFile;
    }
    // The warning goes to standard error, and only when nothing else went wrong, the run was not
    // stopped and -q was not given.
    if (report.error.empty() && options.output.empty() && !options.quiet && !generated.stopped())
        std::cerr << ProgramName << ": no --output given: the level was not written\n";
    return reportRun(report, options.json, options.quiet, exitCode);
}

}  // namespace cli
