#pragma once

// Cutting a script into lines and reading a line's command and value.

#include <optional>
#include <string>
#include <vector>

namespace script {

// Appends a blank and CR LF to `script` (the script keeps them, as the run
// reads it afterwards) and cuts it at every CR LF. A lone CR or LF does not
// end a line. Returns nothing when the script has more than `maxLines` lines.
std::optional<std::vector<std::string>> cutLines(std::string& script, int maxLines);

// Upper case (ASCII letters only; other bytes pass unchanged), blanks removed.
std::string normaliseLine(const std::string& line);

bool isSkipped(const std::string& normalised);

// The text from 1-based `column` to the end; empty past the end.
std::string valueFrom(const std::string& text, int column);

// True when the two characters at 1-based `column` are "ON".
bool flagAt(const std::string& text, int column);

}  // namespace script
