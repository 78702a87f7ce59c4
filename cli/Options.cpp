/*
 * Parses the command line with CLI11 into Options, then checks by hand the values kept as text
 * (players, seed, timeout) so that each error names its option and the values it takes. Help and
 * version end with CLI11's own exit code; every other failure gives ExitUsageOrFile, a message and
 * no options. The exclusion rules keep a seed test and a level description apart from a single
 * run's options. --json is found by a plain scan first, so even a usage error can be reported as
 * JSON.
 */
#include "Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "ExitCodes.h"
#include "SweepArguments.h"
#include "WholeNumber.h"

namespace cli {

namespace {

constexpr const char* Description =
    "Generates a Quenlor level from a level script and prints its result and statistics.\n"
    "With --output it writes the level file and its header file, with --png a preview picture;\n"
    "without --output nothing but the picture is written. --check only checks the script.";

// Past this a run's deadline is years away: no run is meant to be stopped by it.
constexpr double MaxTimeoutSeconds = 1e7;

// e.g. takes("--seed", "0 to 4294967295", "-1") gives "--seed takes 0 to 4294967295, not -1"; an
// empty given value reads as "nothing".
std::string takes(const std::string& option, const std::string& values, const std::string& given) {
    return option + " takes " + values + ", not " + (given.empty() ? "nothing" : given);
}

// The values that CLI11 left as text, checked here so that every usage error
// names the option and its valid values.
std::string checkValues(Options& options, bool seedsGiven, const std::string& players, const std::string& seed,
                        const std::string& timeout) {
    // An empty range would otherwise read as no seed test at all, and run once.
    if (seedsGiven && options.seeds.empty()) return takes("--seeds", "a range of seeds such as 1-1000", "");
    // -p is read as a list only in a seed test; otherwise it is one count.
    if (!options.seeds.empty()) {
        // A seed test takes a list of counts; "any" is the script's choice there too.
        std::string error;
        // With the default "any", a seed test's list becomes {0}, the script's choice.
        const auto counts = parsePlayerList(players == "any" ? "?" : players, error);
        if (!counts) return "--players " + error;
        options.playerCounts = *counts;
    } else if (players == "any" || players == "?") {
        // Outside a seed test, any and ? both give 0; a number goes to parseWholeNumber below with
        // 4 as its bound.
        options.players = 0;
    } else if (const auto count = parseWholeNumber(players, 4)) {
        // The cast cannot lose bits, since the value was bounded by 4.
        options.players = static_cast<std::uint8_t>(*count);
    } else {
        return takes("--players", "any (or ?, or 0) or 1 to 4", players);
    }
    // An empty seed leaves options.seed unset, which the help describes as a seed taken from the
    // clock.
    if (!seed.empty()) {
        const auto value = parseWholeNumber(seed, UINT32_MAX);
        if (!value) return takes("--seed", "0 to 4294967295", seed);
        options.seed = static_cast<std::uint32_t>(*value);
    }
    if (!timeout.empty()) {
        double seconds = 0;
        const char* end = timeout.data() + timeout.size();
        // from_chars uses no locale, and stop must reach the text's end, so "5s" is refused rather
        // than read as 5.
        const auto [stop, error] = std::from_chars(timeout.data(), end, seconds);
        // !(seconds > 0) also refuses NaN, since every comparison with NaN is false; "0", "nan"
        // and "inf" fail, while "0.5" passes.
        if (error != std::errc() || stop != end || !(seconds > 0) || seconds > MaxTimeoutSeconds)
            return takes("--timeout", "a number of seconds above 0 and up to 10000000", timeout);
        options.timeoutSeconds = seconds;
    }
    return {};
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine parsed;
    // Scanned before CLI11 parses, so that a usage error is still printed as JSON when --json was
    // given anywhere.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--json") == 0) parsed.json = true;

    Options options;
    // players holds the text "any" unless -p is given, and is only checked after parsing.
    std::string players = "any";
    std::string seed;
    std::string timeout;
    CLI::App app{Description, ProgramName};
    app.set_version_flag("--version", std::string(ProgramName) + " " + QUENLOR_RMG_VERSION);
    app.add_option("SCRIPT", options.scriptPath,
                   "Script file, or - for standard input (default: the built-in example)");
    app.add_option("-p,--players", players,
                   "any, or 1 to 4: the player count (any, also written ? or 0, lets the script's PLAYERS line choose)")
        ->capture_default_str()
        ->type_name("any|1-4");
    app.add_option("-s,--seed", seed, "Random seed, 0 to 4294967295 (default: from the clock, printed)")
        ->type_name("N");
    app.add_option("-o,--output", options.output, "Level file to write; the header file goes beside it")
        ->type_name("LEVEL");
    app.add_option("--png", options.png, "PNG file for the level's 384 x 384 preview picture")->type_name("FILE");
    app.add_option("--timeout", timeout, "Stop a run that takes longer than this many seconds; it writes nothing")
        ->type_name("SECONDS");
    app.add_flag("--json", options.json, "Print one JSON object instead of text");
    app.add_flag("--save-on-error", options.saveOnError, "Write the files even when the script fails");
    app.add_flag("-q,--quiet", options.quiet, "Print nothing on success");
    app.add_flag("--check", options.check,
                 "Check the script without running it: print its errors, warnings and notes (exit 1 on errors)");
    // --jobs and --report need --seeds, so CLI11 refuses either of them alone.
    auto* seedsOption =
        app.add_option("--seeds", options.seeds, "Test the script on every seed of a range; -p may then be a list")
            ->type_name("A-B");
    app.add_option("--jobs", options.jobs, "Threads of a seed test (default: one per core)")
        ->check(CLI::Range(1, 256))
        ->needs(seedsOption);
    app.add_option("--report", options.report, "HTML page to write a seed test's report to")
        ->type_name("FILE.html")
        ->needs(seedsOption);
    auto* levelOption =
        app.add_option("--level", options.level, "Describe an existing level file (statistics, fairness, --png)")
            ->type_name("LEVEL");
    // A seed test refuses each option of a single run, --png included; --players stays allowed
    // because it becomes a list.
    for (const char* single : {"--seed", "--output", "--save-on-error", "--quiet", "--png", "--timeout", "--check"})
        seedsOption->excludes(single);
    // A level description refuses the generating options and --players but keeps --png and --json;
    // SCRIPT is refused below.
    for (const char* single : {"--seed", "--output", "--save-on-error", "--quiet", "--timeout", "--check", "--players"})
        levelOption->excludes(single);
    seedsOption->excludes(levelOption);
    levelOption->excludes("SCRIPT");
    app.footer(
        "Exit status: 0 success, 1 the script failed, 2 usage or file error, 3 stopped by --timeout; "
        "130 a seed test stopped by Ctrl-C (143 by SIGTERM), after the summary of the runs done.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        parsed.exitCode = app.exit(help);
        return parsed;
    } catch (const CLI::CallForVersion& version) {
        parsed.exitCode = app.exit(version);
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = ExitUsageOrFile;
        parsed.usageError = std::string(error.what()) + " (see --help)";
        return parsed;
    }
    // count() tells whether --seeds was given at all, even with an empty value, which checkValues
    // needs in order to refuse an empty range.
    if (std::string problem = checkValues(options, seedsOption->count() > 0, players, seed, timeout);
        !problem.empty()) {
        parsed.exitCode = ExitUsageOrFile;
        parsed.usageError = std::move(problem);
        return parsed;
    }
    parsed.options = std::move(options);
    return parsed;
}

}  // namespace cli
