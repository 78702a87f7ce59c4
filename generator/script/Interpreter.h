#pragma once

// The script interpreter: cuts the script into lines, carries out each line's
// command through the command table, and turns the first failure into the
// composed error text.

#include <span>
#include <string>
#include <string_view>

#include "LineStart.h"
#include "RunServices.h"
#include "RunState.h"
#include "script/CommandTable.h"
#include "terrain/TerrainAlgorithms.h"

namespace script {

// What one line may reach.
struct LineContext {
    RunState& state;
    RunServices& run;
    ScriptCarryOver& carried;
    const terrain::Algorithms& algorithms;
    const LineCallback* lineStarted = nullptr;  // when the caller wants to know
};

// Runs the whole script on a fresh state; leaves the result in state.status.
void processScript(std::string script, LineContext& context);

// Carries out one line with the commands of `table`; false when its command
// letters match none of them. A fault escapes to the caller.
bool runLine(LineContext& context, const std::string& rawLine, std::span<const Command> table = commands());

}  // namespace script
