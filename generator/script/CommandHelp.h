#pragma once

// What an editor shows of the commands while a script is written: the
// keywords to complete, and for each command a one-line summary, the form of
// its line and its parameters with the values they are useful with.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/CommandTable.h"

namespace script {

struct CommandHelp {
    std::string_view keyword;
    std::string_view summary;
    std::string usage;                      // "ISLAND=count,shape,size,height,x1,y1,x2,y2"
    std::span<const Parameter> parameters;  // in order, each with its name and useful values
};

// "ISLAND=count,shape,size,height,x1,y1,x2,y2", "STATS=ON|OFF", "VERSION=text".
std::string commandForm(const Command& command);
// The part after "=": the parameters' names, or what the one value is.
std::string valueForm(const Command& command);

// One entry per command, in the order of the command table.
std::vector<CommandHelp> commandHelp();

}  // namespace script
