#pragma once

// The edit that does what a checker diagnostic tells the designer to write,
// where the diagnostic names one: an editor offers it as a quick fix.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "script/ScriptChecker.h"

namespace script {

struct QuickFix {
    std::size_t from = 0;  // characters [from, to) of the script text are replaced by `insert`
    std::size_t to = 0;
    std::string insert;
    std::string label;  // "Change to ISLAND"
    bool operator==(const QuickFix&) const = default;
};

// `diagnostic` is one that checkScript gave for `scriptText`. Nothing when
// its message names no single edit.
std::optional<QuickFix> quickFixFor(const Diagnostic& diagnostic, std::string_view scriptText);

}  // namespace script
