#pragma once

// What an editor tells a designer about a command while they write it: the
// command's form with its parameters' names, and for a value under the
// pointer or the cursor, which parameter it is and what it may be.

#include <optional>
#include <string>
#include <string_view>

#include "script/CommandHelp.h"
#include "script/CommandTable.h"

namespace script {

// What a parameter stands for and the values it takes, in a few words:
// "cell column, 0 to 127, west to east".
[[nodiscard]] std::string meaningText(ParameterMeaning meaning);

struct ValueHelp {
    std::string keyword;  // "ISLAND"
    int position = 0;     // 1-based in the parameter list, 0 for a command with one value
    std::string name;     // "size"; "value" for a command with one value
    std::string meaning;  // as meaningText gives it, and how the value is read
};

// The value of `line` (one line as written, without its line end) at 0-based
// `index`: the parameter whose text covers that character or ends just before
// it, so that a cursor right after a value, or after a comma, names the value
// being written. Nothing before the value column or on a line without a command.
[[nodiscard]] std::optional<ValueHelp> valueAt(std::string_view line, int index);

// "ISLAND parameter 3, size: island diameter in cells".
[[nodiscard]] std::string describe(const ValueHelp& help);

}  // namespace script
