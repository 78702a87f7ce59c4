#pragma once

// The script interpreter: cuts the script into lines, carries out each line's
// command through the command table, and turns the first failure into the
// composed error text.

#include <string>
#include <string_view>

#include "LineStart.h"
#include "RunServices.h"
#include "RunState.h"
#include "script/CommandSyntax.h"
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

// What a command does with its value; which command a line selects and where
// its value starts is the syntax table's (CommandSyntax.h).
using CommandHandler = void (*)(LineContext& line, const std::string& value);

// The handler of a command of the syntax table.
CommandHandler handlerFor(const CommandSyntax& command);

// Runs the whole script on a fresh state; leaves the result in state.status.
void processScript(std::string script, LineContext& context);

// Carries out one line; false when its command letters match no command.
// A fault escapes to the caller.
bool runLine(LineContext& context, const std::string& rawLine);

}  // namespace script
