#pragma once

// The commands of the script language as the interpreter reads them: the two
// letters it compares, the column its value starts at, and for parameter lists
// the name, reading and meaning of each parameter in order. This table is the
// one description of the syntax; the checker reads it, and so can anything
// that shows or completes scripts.

#include <span>
#include <string_view>

namespace script {

// How a command's value is taken from its line.
enum class ValueKind {
    Text,           // the rest of the line, kept (VE, AU, DE)
    Flag,           // on when the value begins with "ON" (ST, GO)
    WholeNumber32,  // one signed 32-bit whole number (SP, HU)
    ParameterList,  // up to twelve comma-separated values, each plain or RND(low-high)
};

// How the interpreter reads one parameter of a list.
enum class ParameterRead {
    Drawn,     // randomInteger over its low and high bound, each a 16-bit whole number
    LowCount,  // only its low text, as a 16-bit whole number: RND(a-b) gives a
    LowReal,   // only its low text, as a single-precision real: RND(a-b) gives a
};

// What a parameter stands for; the checker knows which values each can use.
enum class ParameterMeaning {
    PlayerCount,   // PL: 1-4
    LevelValue,    // LA: a header byte
    Count,         // how many times the line's work is done
    Density,       // percentage of the rectangle's land cells
    Shape,         // IS: 1 polygon, 2 rectangle, anything else a random-walk blob
    Size,          // IS: island diameter in cells
    Height,        // IS: height of the island's cells, 0 makes a lake
    X,             // a cell coordinate, 0-127 west to east
    Y,             // a cell coordinate, 0-127 north to south
    PlayerNumber,  // RS: owner of the site, 0-3
    Radius,        // levelling or clearance radius in cells
    WildieCount,   // RS: wildies around the site, in pairs at 2, 4, 6 and 8
    Kind,          // HE: 2 and 3 are special kinds, anything else the plain one
    Byte,          // a record byte, 0-255
    Number,        // a 16-bit value with no narrower use
};

struct ParameterSyntax {
    std::string_view name;
    ParameterRead read;
    ParameterMeaning meaning;
};

struct CommandSyntax {
    std::string_view letters;  // the two letters that select the command
    std::string_view keyword;  // the spelling scripts use; keyword followed by "=" ends just before the value
    int valueColumn;           // 1-based column where the value starts
    // AU and DE count their column in the line as written, blanks and case
    // kept; every other command counts it in the line with blanks removed.
    bool valueInLineAsWritten;
    ValueKind valueKind;
    std::span<const ParameterSyntax> parameters;  // only for ValueKind::ParameterList
};

// Every command, in the order the interpreter compares the letters.
std::span<const CommandSyntax> commands();

// The command selected by the first two characters of a normalised line
// (upper case, blanks removed), or nullptr when there is none.
const CommandSyntax* findCommand(std::string_view normalisedLine);

}  // namespace script
