#pragma once

// What the checker checks of each command's lines, one check per command;
// the command table (CommandTable.cpp) names them in its rows.

#include "script/CommandTable.h"

namespace script::check {

void checkTextValue(LineCheck& check, RunState& state);
void checkFlag(LineCheck& check, RunState& state);
void checkWholeNumber32(LineCheck& check, RunState& state);
void checkPlayers(LineCheck& check, RunState& state);
void checkLandscape(LineCheck& check, RunState& state);
void checkIsland(LineCheck& check, RunState& state);
void checkSmooth(LineCheck& check, RunState& state);
void checkSite(LineCheck& check, RunState& state);
void checkHead(LineCheck& check, RunState& state);
void checkWildies(LineCheck& check, RunState& state);
void checkTrees(LineCheck& check, RunState& state);
void checkObjects(LineCheck& check, RunState& state);

// Notes the first PLAYERS line, for the site lines before it.
void notePlayersLine(RunState& state, int lineNumber);

}  // namespace script::check
