#pragma once

// Runs a script through GenerateMap and keeps everything a test looks at.

#include "clsRMG.h"

#include <cstdint>
#include <string>

struct ScriptRun {
    std::string level;
    std::string header;
    std::string result;
    std::string stats;
    std::string progressLog;
    int steps = 0;
    int objects = 0;
    int players = 0;
    bool failed = false;
};

inline ScriptRun runScript(clsRMG& generator, const std::string& script, std::uint8_t players = 0,
                           std::uint32_t seed = 12345) {
    ScriptRun run;
    generator.GenerateMap(run.level, run.header, players, script, run.result, run.stats, seed);
    run.progressLog = generator.ProgressText;
    run.steps = generator.StepsTaken();
    run.objects = generator.ObjectCount();
    run.players = generator.Players;
    run.failed = generator.Scripterr;
    return run;
}

inline ScriptRun runScript(const std::string& script, std::uint8_t players = 0, std::uint32_t seed = 12345) {
    clsRMG generator;
    return runScript(generator, script, players, seed);
}

// Joins lines with CR LF, the script language's line end.
inline std::string crlf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}
