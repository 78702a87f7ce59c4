/*
 * Turns a ScriptRun into a Stop: None when the run did not fail, otherwise the 1-based line it
 * stopped on and whether its message marks a phase limit (insufficient land, too many objects,
 * negative heights) or a fault. An unrecognised command carries no line number. It is located as
 * the first unskipped, normalised line that starts with none of the known letter pairs. Any other
 * result without "Error on Line " becomes a Fault at line -1.
 */
#pragma once

// Where and how a script run stopped, read from its result text.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "RunScript.h"
#include "script/ScriptLines.h"

struct Stop {
    enum Kind { None, Fault, PhaseMessage } kind = None;
    int line = 0;
};

// The letters the interpreter knows, written out here rather than taken from
// the table under test.
inline bool knownLetters(const std::string& normalised) {
    static const char* const letters[] = {"VE", "AU", "DE", "ST", "PL", "LA", "GO", "SP",
                                          "HU", "WI", "TR", "IS", "RS", "SM", "HE", "OB"};
    return std::any_of(std::begin(letters), std::end(letters),
                       [&](const char* known) { return normalised.rfind(known, 0) == 0; });
}

inline Stop stopOf(const ScriptRun& run, const std::string& script) {
    if (!run.failed) return {};
    std::string copy = script;
    const auto lines = script::cutLines(copy, 1000000);
    if (run.result == "Unrecognised Command! ") {
        for (std::size_t n = 0; n < lines->size(); ++n) {
            const std::string normalised = script::normaliseLine((*lines)[n]);
            if (!script::isSkipped(normalised) && !knownLetters(normalised))
                return {Stop::Fault, static_cast<int>(n) + 1};
        }
    }
    if (run.result == "Negative heights written as sea! ")
        return {Stop::PhaseMessage, static_cast<int>(lines->size()) + 1};
    const auto at = run.result.find("Error on Line ");
    if (at == std::string::npos) return {Stop::Fault, -1};
    // 14 is the length of "Error on Line ", so atoi reads the number that follows it.
    const int line = std::atoi(run.result.c_str() + at + 14);
    const std::string message = run.result.substr(0, at);
    const bool phase = message.rfind("Insufficient land", 0) == 0 || message == "More than 2000 objects generated! ";
    return {phase ? Stop::PhaseMessage : Stop::Fault, line};
}
