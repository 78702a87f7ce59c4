/*
 * Holds the fixed syntax of the script's sixteen commands. Each row gives two letters, a keyword,
 * a number, a flag, the kind of value, and for parameter lists each parameter's name, how it is
 * read and what it means. commands() hands out the whole table in row order. findCommand picks a
 * row by a line's first two characters.
 */
#include "script/CommandSyntax.h"

#include <array>

namespace script {
namespace {

using enum ParameterRead;
using enum ParameterMeaning;

constexpr std::array<ParameterSyntax, 1> playersParameters{{{"players", Drawn, PlayerCount}}};

constexpr std::array<ParameterSyntax, 2> landscapeParameters{{
    {"level1", Drawn, LevelValue},
    {"level2", Drawn, LevelValue},
}};

// WI and TR: the density is read, the rectangle drawn.
constexpr std::array<ParameterSyntax, 5> scatterParameters{{
    {"density", LowReal, Density},
    {"xMin", Drawn, X},
    {"yMin", Drawn, Y},
    {"xMax", Drawn, X},
    {"yMax", Drawn, Y},
}};

// Count parameters are read as low counts; every other parameter here is drawn.
constexpr std::array<ParameterSyntax, 8> islandParameters{{
    {"count", LowCount, Count},
    {"shape", Drawn, Shape},
    {"size", Drawn, Size},
    {"height", Drawn, Height},
    {"x1", Drawn, X},
    {"y1", Drawn, Y},
    {"x2", Drawn, X},
    {"y2", Drawn, Y},
}};

constexpr std::array<ParameterSyntax, 7> siteParameters{{
    {"player", Drawn, PlayerNumber},
    {"radius", Drawn, Radius},
    {"wildies", Drawn, WildieCount},
    {"xMin", Drawn, X},
    {"yMin", Drawn, Y},
    {"xMax", Drawn, X},
    {"yMax", Drawn, Y},
}};

constexpr std::array<ParameterSyntax, 1> smoothParameters{{{"passes", LowCount, Count}}};

// Parameters 6-8 are drawn only as the chained choice tests reach them.
constexpr std::array<ParameterSyntax, 12> headParameters{{
    {"kind", Drawn, Kind},
    {"radius", Drawn, Radius},
    {"value3", Drawn, Byte},
    {"value4", Drawn, Byte},
    {"value5", Drawn, Number},
    {"choice1", Drawn, Byte},
    {"choice2", Drawn, Byte},
    {"choice3", Drawn, Byte},
    {"xMin", Drawn, X},
    {"yMin", Drawn, Y},
    {"xMax", Drawn, X},
    {"yMax", Drawn, Y},
}};

// Parameters 5-8 are the ranges of the bounds an object's cell is drawn between.
constexpr std::array<ParameterSyntax, 8> objectParameters{{
    {"count", LowCount, Count},
    {"model", Drawn, Byte},
    {"type", Drawn, Byte},
    {"owner", Drawn, Byte},
    {"xLow", Drawn, X},
    {"yLow", Drawn, Y},
    {"xHigh", Drawn, X},
    {"yHigh", Drawn, Y},
}};

using enum ValueKind;

// WI and TR share one parameter list. In every row the number equals the keyword's length plus
// two, e.g. 7 for STATS and 13 for DESCRIPTION. The two letters are distinct across all rows, so
// at most one row matches a line.
constexpr std::array<CommandSyntax, 16> table{{
    {"VE", "VERSION", 9, false, Text, {}},
    {"AU", "AUTHOR", 8, true, Text, {}},
    {"DE", "DESCRIPTION", 13, true, Text, {}},
    {"ST", "STATS", 7, false, Flag, {}},
    {"PL", "PLAYERS", 9, false, ParameterList, playersParameters},
    {"LA", "LANDSCAPE", 11, false, ParameterList, landscapeParameters},
    {"GO", "GOD", 5, false, Flag, {}},
    {"SP", "SPIRIT", 8, false, WholeNumber32, {}},
    {"HU", "HUGE", 6, false, WholeNumber32, {}},
    {"WI", "WILDIES", 9, false, ParameterList, scatterParameters},
    {"TR", "TREES", 7, false, ParameterList, scatterParameters},
    {"IS", "ISLAND", 8, false, ParameterList, islandParameters},
    {"RS", "RSITE", 7, false, ParameterList, siteParameters},
    {"SM", "SMOOTH", 8, false, ParameterList, smoothParameters},
    {"HE", "HEAD", 6, false, ParameterList, headParameters},
    {"OB", "OBJECT", 8, false, ParameterList, objectParameters},
}};

}  // namespace

std::span<const CommandSyntax> commands() { return table; }

// The comparison is exact, and a line shorter than two characters matches no row, so it gives
// nullptr, as does any unknown pair of letters.
const CommandSyntax* findCommand(std::string_view normalisedLine) {
    const std::string_view letters = normalisedLine.substr(0, 2);
    for (const CommandSyntax& command : table)
        if (command.letters == letters) return &command;
    return nullptr;
}

}  // namespace script
