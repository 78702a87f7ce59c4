#pragma once

// What the interpreter does with each command's line, one handler per
// command; the command table (CommandTable.cpp) names them in its rows.
// Generation commands log their phase name before they draw anything.

#include <string>

#include "script/Interpreter.h"

namespace script::handlers {

void version(LineContext& line, const std::string& value);
void author(LineContext& line, const std::string& value);
void description(LineContext& line, const std::string& value);
void stats(LineContext& line, const std::string& value);
void players(LineContext& line, const std::string& value);
void landscape(LineContext& line, const std::string& value);
void god(LineContext& line, const std::string& value);
void spirit(LineContext& line, const std::string& value);
void huge(LineContext& line, const std::string& value);
void wildies(LineContext& line, const std::string& value);
void trees(LineContext& line, const std::string& value);
void island(LineContext& line, const std::string& value);
void reincarnationSite(LineContext& line, const std::string& value);
void smooth(LineContext& line, const std::string& value);
void stoneHead(LineContext& line, const std::string& value);
void customObjects(LineContext& line, const std::string& value);

}  // namespace script::handlers
