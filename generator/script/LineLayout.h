#pragma once

// Where each part of a script line sits in the text the designer wrote. The
// interpreter works on lines with blanks removed; the checker cuts and splits
// them the same way but keeps, for every character it looks at, the place it
// came from, so that a diagnostic can point at the value as written.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// A run of characters in a line as written: 0-based start, length (0 marks the
// place where something missing would go).
struct Span {
    int start = 0;
    int length = 0;
};

struct ScriptLine {
    int number = 0;           // 1-based, as the run counts
    std::size_t offset = 0;   // of the line's first character in the script text
    std::string text;         // as written, without its CR LF
    std::string normalised;   // upper case, blanks removed: what the run dispatches on
    std::vector<int> source;  // for each character of `normalised`, its index in `text`

    // The characters [begin, end) of `normalised` in the line as written.
    Span spanOfNormalised(std::size_t begin, std::size_t end) const;
};

// Every line of the script as the run cuts it (the blank and CR LF the run
// appends included), however many there are.
std::vector<ScriptLine> cutScriptLines(std::string_view scriptText);

// One comma-separated piece of a parameter list, filled as the interpreter
// fills its parameter table.
struct ParameterPiece {
    int position = 0;  // 1-based
    std::string text;  // the piece in the normalised line
    bool rnd = false;  // it begins with RND
    std::string low;
    std::string high;
    Span whole;
    Span lowSpan;
    Span highSpan;
};

// Why the interpreter stopped reading a list: each of these fails the line.
enum class ListFault {
    None,
    TooMany,         // a thirteenth value: "Too many parameters! "
    RndWithoutDash,  // "Error in Rnd. Format is RND(1-100)! "
    RndWithoutLow,   // a dash right after RND leaves no room for the low bound
};

struct ParameterList {
    std::vector<ParameterPiece> pieces;  // those read before any fault, at most 12
    ListFault fault = ListFault::None;
    Span faultSpan;  // the piece the fault is in
    Span value;      // the whole value text
};

// Splits the value that starts at 1-based `valueColumn` of the normalised line.
ParameterList splitParameters(const ScriptLine& line, int valueColumn);

}  // namespace script
