#pragma once

// The tool's command line: what it asks for, and usage errors worded with the
// program's name, the option and the values it takes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

inline constexpr const char* ProgramName = "quenlor-rmg-cli";

struct Options {
    std::string scriptPath;    // empty: the built-in script; "-": standard input
    std::uint8_t players = 0;  // 0: the script's PLAYERS line chooses ("any" or "?")
    std::optional<std::uint32_t> seed;
    std::string output;
    std::string png;
    std::optional<double> timeoutSeconds;
    bool json = false;
    bool saveOnError = false;
    bool quiet = false;
    bool check = false;

    // A seed test (--seeds A-B) runs every seed of the range for each player
    // count of `playerCounts` (from the -p text, such as 1-4 or 1,3; 0 is the
    // script's choice) on `jobs` threads.
    std::string seeds;
    std::vector<std::uint8_t> playerCounts;
    int jobs = 0;        // 0: one per core
    std::string report;  // the seed test's HTML page
    std::string level;   // --level: describe this level file instead of generating
};

struct CommandLine {
    std::optional<Options> options;  // nothing when the tool is done: help, version or a usage error
    int exitCode = 0;
    std::string usageError;  // "--seed takes 0 to 4294967295, not -1"
    bool json = false;       // --json was given, even when the rest is wrong
};

[[nodiscard]] CommandLine parseCommandLine(int argc, char** argv);

}  // namespace cli
