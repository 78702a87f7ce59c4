#pragma once

// Reads a script the way the interpreter reads it, without running it, and
// says what will go wrong, what may go wrong and what is probably not meant,
// each pointing at the value concerned.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/CommandTable.h"

namespace script {

enum class Severity {
    Error,    // the run stops on this line whatever the seed, once it gets there
    Warning,  // the run may stop here on some seeds, or the line does what its writer probably did not mean
    Note,     // harmless, worth knowing
};

struct Diagnostic {
    int line = 0;            // 1-based, counted as the run counts ("Error on Line N")
    int column = 0;          // 1-based, in the line as written
    int length = 0;          // characters from `column`; 0 marks where something missing belongs
    std::size_t offset = 0;  // of `column` in the script text
    Severity severity = Severity::Note;
    std::string command;        // keyword of the line's command ("RSITE"), empty when there is none
    int parameter = 0;          // 1-based position in the command's parameter list, 0 for none
    std::string parameterName;  // "yMax"
    std::string message;        // what is wrong and what to write instead
    bool mayStopRun = false;    // the run can stop on this line because of it (always so for errors)
    int reportedLine = 0;       // the line the run's error text names when it stops because of it
};

// `players` is the choice the run gets: 1-4, or 0 for "?" (the PLAYERS line
// decides). The text is the script as the interpreter gets it; line ends are
// CR LF, and a lone LF or CR is reported. Diagnostics come in line order.
// Lines are read with the commands of `table`.
std::vector<Diagnostic> checkScript(std::string_view scriptText, std::uint8_t players = 0,
                                    std::span<const Command> table = commands());

// "RSITE parameter 7, yMax: " and the message; the message alone when no
// parameter is concerned.
std::string describe(const Diagnostic& diagnostic);

const char* severityName(Severity severity);  // "error", "warning", "note"

}  // namespace script
