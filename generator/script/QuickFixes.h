#pragma once

// One-step repairs for what the checker already knows how to put right: a
// command it can name ("did you mean ISLAND?"), a keyword that moves the
// value, a tab or byte order mark before the command, values a command never
// reads. An editor offers them beside the finding.

#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptChecker.h"

namespace script {

// Replaces `length` characters from 1-based `column` of 1-based `line` (as
// written) with `replacement`.
struct LineEdit {
    int line = 0;
    int column = 0;
    int length = 0;
    std::string replacement;
};

struct LineFix {
    std::string title;  // "Write ISLAND"
    LineEdit edit;
};

// The repairs for `diagnostic`, a finding of checkScript(scriptText); none
// when the checker names no single way to put it right.
[[nodiscard]] std::vector<LineFix> quickFixes(std::string_view scriptText, const Diagnostic& diagnostic);

}  // namespace script
