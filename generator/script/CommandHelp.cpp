/*
 * Builds the help an editor shows from the command table. valueForm gives a fixed word for a
 * single-value command or the comma-joined parameter names. commandForm puts the keyword and "="
 * before that. commandHelp makes one entry per row in table order.
 */
#include "script/CommandHelp.h"

namespace script {

std::string commandForm(const Command& command) { return std::string(command.keyword) + "=" + valueForm(command); }

std::string valueForm(const Command& command) {
    switch (command.valueKind) {
        case ValueKind::Text:
            return "text";
        case ValueKind::Flag:
            return "ON|OFF";
        case ValueKind::WholeNumber32:
            return "number";
        case ValueKind::ParameterList:
            // A parameter list falls through to join its names, giving
            // "count,shape,size,height,x1,y1,x2,y2" for ISLAND.
            break;
    }
    std::string names;
    for (const Parameter& parameter : command.parameters) {
        if (!names.empty()) names += ",";
        names += parameter.name;
    }
    return names;
}

std::vector<CommandHelp> commandHelp() {
    std::vector<CommandHelp> help;
    for (const Command& command : commands())
        help.push_back({command.keyword, command.summary, commandForm(command), command.parameters});
    return help;
}

}  // namespace script
