#pragma once

// Runs a script through generateMap and keeps everything a test looks at.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Generator.h"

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

inline ScriptRun toScriptRun(const GenerationResult& result) {
    return {result.level,       result.header,      result.resultText,
            result.statsText,   result.progressLog, result.progressSteps,
            result.objectCount, result.players,     result.outcome != RunOutcome::Succeeded};
}

inline ScriptRun runScript(Generator& generator, const std::string& script, std::uint8_t players = 0,
                           std::uint32_t seed = 12345) {
    return toScriptRun(generator.generateMap(script, players, RunOptions::withSeed(seed)));
}

inline ScriptRun runScript(const std::string& script, std::uint8_t players = 0, std::uint32_t seed = 12345) {
    Generator generator;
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

// `count` copies of `line`, each ended with CR LF.
inline std::string linesOf(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}
