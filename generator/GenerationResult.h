#pragma once

// Everything a run hands back. The window, the tool, the tests and the
// benchmarks all read this one value.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class RunOutcome {
    Succeeded,
    ScriptFailed,  // the script's own error: resultText says which and where
    Stopped,       // the caller's stop flag ended the run: the level is unfinished
};

struct MapStatistics {
    std::int32_t land = 0;  // cells above height 0
    std::int16_t islands = 0;
    std::array<std::int16_t, 4> largestIslands{};  // sizes, largest first
    std::int16_t highestLand = 0;
    std::int16_t wildies = 0;
    std::int16_t trees = 0;
    std::int16_t heads = 0;
    std::uint8_t players = 0;
};

struct PlacedSite {
    int player;  // 0-3
    int x;       // script cell
    int y;
};

struct GenerationResult {
    RunOutcome outcome = RunOutcome::Succeeded;
    std::string level;       // 192137 bytes
    std::string header;      // 616 bytes, all zero unless the run succeeded
    std::string resultText;  // "Script Processing OK", the composed error, or StoppedText
    std::string statsText;   // the report, when the script asked for it
    MapStatistics statistics;

    int errorLine = 0;          // the failing line, 0 when none
    std::string errorLineText;  // normalised, as the error text quotes it

    std::uint32_t seed = 0;
    std::uint8_t players = 0;  // at the end of the run
    std::string progressLog;   // one phase name per CR LF line
    int progressSteps = 0;
    int objectCount = 0;
    std::vector<PlacedSite> sites;  // read back from the level's site records

    bool succeeded() const { return outcome == RunOutcome::Succeeded; }
    bool stopped() const { return outcome == RunOutcome::Stopped; }

    static constexpr const char* SucceededText = "Script Processing OK";
    static constexpr const char* StoppedText = "Generation stopped";
};
