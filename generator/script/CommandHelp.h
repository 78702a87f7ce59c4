#pragma once

// Words for an editor's completion and hints: what each command does and the
// values each of its parameters is usually written with.

#include <string_view>

#include "script/CommandSyntax.h"

namespace script {

// The values a working script writes for a parameter of this meaning; the
// checker says what any other value does.
struct ValueRange {
    int low = 0;
    int high = 0;
};

ValueRange usualRange(ParameterMeaning meaning);

// What a command does, in the words of the script reference: "land, hills and lakes".
std::string_view commandSummary(const CommandSyntax& command);

}  // namespace script
