// quenlor-rmg-cli: runs a level script headless and writes the level pair.

#include "DefaultScript.h"
#include "FairnessOutput.h"
#include "FileIO.h"
#include "Generator.h"
#include "LevelCommand.h"
#include "PreviewPicture.h"
#include "SeedsCommand.h"
#include "SweepArguments.h"
#include "analysis/Fairness.h"
#include "level/LevelFiles.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitScriptFailed = 1;
constexpr int ExitUsageOrFile = 2;

struct Options {
    std::string scriptPath;  // empty: the built-in script; "-": standard input
    std::string players = "?";
    std::optional<std::uint32_t> seed;
    std::string output;
    std::string png;
    bool json = false;
    bool saveOnError = false;
    bool quiet = false;
    std::string seeds;  // a seed test when given
    int jobs = 0;
    std::string report;
    std::string level;  // describe this level file instead of generating
};

struct Outcome {
    std::string result;
    bool ok = false;
    std::uint32_t seed = 0;
    int players = 0;
    std::string stats;
    std::string progressLog;
    int progressSteps = 0;
    int objects = 0;
    std::optional<std::string> levelPath;
    std::optional<std::string> headerPath;
    std::optional<std::string> pngPath;
    long long elapsedMs = 0;
    std::optional<analysis::LevelFairness> fairness;  // of a level that succeeded
};

int fail(const std::string& message) {
    std::cerr << "quenlor-rmg-cli: " << message << '\n';
    return ExitUsageOrFile;
}

// Reads the script the way Open Script does: 10000 bytes at most, cut at a 0 byte.
std::optional<std::string> loadScript(const Options& options, int& exitCode) {
    if (options.scriptPath.empty()) return defaultScript();
    std::string bytes;
    if (options.scriptPath == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::string reason;
        auto read = cli::readWholeFile(options.scriptPath, reason);
        if (!read) {
            exitCode = fail("cannot read script " + options.scriptPath + ": " + reason);
            return std::nullopt;
        }
        bytes = std::move(*read);
    }
    files::ScriptBytes script = files::scriptFromFileBytes(bytes);
    if (script.truncated)
        std::cerr << "quenlor-rmg-cli: warning: script " << options.scriptPath << " is longer than "
                  << files::ScriptByteLimit << " bytes; only the first " << files::ScriptByteLimit
                  << " are used\n";
    return std::move(script.text);
}

void printHuman(const Outcome& outcome) {
    std::cout << outcome.result << '\n';
    if (!outcome.stats.empty()) std::cout << outcome.stats;
    if (outcome.fairness) std::cout << cli::fairnessText(*outcome.fairness);
    std::cout << "Seed : " << outcome.seed << '\n';
    if (outcome.levelPath) std::cout << "Level : " << *outcome.levelPath << '\n';
    if (outcome.headerPath) std::cout << "Header : " << *outcome.headerPath << '\n';
    if (outcome.pngPath) std::cout << "Picture : " << *outcome.pngPath << '\n';
}

void printJson(const Outcome& outcome) {
    auto pathOrNull = [](const std::optional<std::string>& path) {
        return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    };
    const nlohmann::json report = {
        {"result", outcome.result},
        {"ok", outcome.ok},
        {"seed", outcome.seed},
        {"players", outcome.players},
        {"stats", outcome.stats},
        {"progress_log", outcome.progressLog},
        {"progress_steps", outcome.progressSteps},
        {"objects", outcome.objects},
        {"level", pathOrNull(outcome.levelPath)},
        {"header", pathOrNull(outcome.headerPath)},
        {"png", pathOrNull(outcome.pngPath)},
        {"elapsed_ms", outcome.elapsedMs},
        {"fairness", outcome.fairness ? cli::fairnessJson(*outcome.fairness) : nlohmann::json(nullptr)},
    };
    // Script texts are bytes; replace what is not UTF-8 instead of failing.
    std::cout << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Runs a Quenlor random map script and writes the level file and its header file."};
    app.set_version_flag("--version", std::string("quenlor-rmg-cli ") + QUENLOR_RMG_VERSION);
    app.add_option("SCRIPT", options.scriptPath, "Script file, or - for standard input (default: built-in example)");
    app.add_option("-p,--players", options.players,
                   "Player count 0-4, or ? to let the script choose; with --seeds a list such as 1-4 or 1,3")
        ->check([](const std::string& text) {
            std::string error;
            return cli::parsePlayerList(text, error) ? std::string() : error;
        })
        ->capture_default_str();
    app.add_option("-s,--seed", options.seed, "Random seed 0-4294967295 (default: from the clock)");
    app.add_option("-o,--output", options.output, "Level file to write; the header goes beside it");
#ifdef RMG_PNG_PREVIEW
    app.add_option("--png", options.png, "PNG file to write the level's 384 x 384 preview picture to");
#endif
    app.add_flag("--json", options.json, "Print one JSON object instead of text");
    app.add_flag("--save-on-error", options.saveOnError, "Write the files even when the script fails");
    app.add_flag("-q,--quiet", options.quiet, "Print nothing on success");
    auto* seedsOption = app.add_option("--seeds", options.seeds, "Test the script on every seed of a range A-B");
    app.add_option("--jobs", options.jobs, "Threads of a seed test (default: one per core)")
        ->check(CLI::Range(1, 256))
        ->needs(seedsOption);
    app.add_option("--report", options.report, "HTML page to write a seed test's report to")->needs(seedsOption);
    auto* levelOption =
        app.add_option("--level", options.level, "Describe an existing level file instead of generating");
    for (const char* single : {"--seed", "--output", "--save-on-error", "--quiet"}) {
        seedsOption->excludes(single);
        levelOption->excludes(single);
    }
    seedsOption->excludes(levelOption);
    levelOption->excludes("SCRIPT");
    levelOption->excludes("--players");
#ifdef RMG_PNG_PREVIEW
    seedsOption->excludes("--png");
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? ExitOk : ExitUsageOrFile;
    }

    if (!options.level.empty()) return cli::runLevelCommand({options.level, options.png, options.json});
    if (options.seeds.empty() && options.players.find_first_of("-,") != std::string::npos)
        return fail("--players: a list of player counts needs --seeds");

    int exitCode = ExitOk;
    const std::optional<std::string> script = loadScript(options, exitCode);
    if (!script) return exitCode;
    if (!options.seeds.empty()) {
        const std::string name = options.scriptPath.empty() ? "the built-in script" : options.scriptPath;
        return cli::runSeedsCommand(
            {name, *script, options.seeds, options.players, options.jobs, options.json, options.report});
    }

    const auto players = static_cast<std::uint8_t>(options.players == "?" ? 0 : std::stoi(options.players));
    Generator generator;
    RunOptions runOptions;
    runOptions.seed = options.seed;
    const auto started = std::chrono::steady_clock::now();
    const GenerationResult generated = generator.GenerateMap(*script, players, runOptions);
    const auto finished = std::chrono::steady_clock::now();
    const std::string& level = generated.level;
    const std::string& header = generated.header;

    Outcome outcome;
    outcome.result = generated.resultText;
    outcome.ok = generated.succeeded();
    outcome.seed = generated.seed;
    outcome.players = generated.players;
    outcome.stats = generated.statsText;
    outcome.progressLog = generated.progressLog;
    outcome.progressSteps = generated.progressSteps;
    outcome.objects = generated.objectCount;
    outcome.elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(finished - started).count();
    if (outcome.ok) outcome.fairness = analysis::measureFairness(level);

    if (!options.output.empty() && (outcome.ok || options.saveOnError)) {
        const std::string headerPath = files::headerPathFor(options.output);
        if (const std::string reason = cli::writeFileAtomically(options.output, level); !reason.empty())
            return fail("cannot write level " + options.output + ": " + reason);
        outcome.levelPath = options.output;
        if (const std::string reason = cli::writeFileAtomically(headerPath, header); !reason.empty())
            return fail("cannot write header " + headerPath + ": " + reason);
        outcome.headerPath = headerPath;
    }
#ifdef RMG_PNG_PREVIEW
    if (!options.png.empty() && (outcome.ok || options.saveOnError)) {
        if (const std::string reason = cli::writeFileAtomically(options.png, cli::previewPng(level)); !reason.empty())
            return fail("cannot write picture " + options.png + ": " + reason);
        outcome.pngPath = options.png;
    }
#endif

    if (options.json)
        printJson(outcome);
    else if (!(options.quiet && outcome.ok))
        printHuman(outcome);
    return outcome.ok ? ExitOk : ExitScriptFailed;
}
