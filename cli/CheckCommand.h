#pragma once

// quenlor-rmg-cli --check: prints what the script checker finds in a script,
// in the form compilers use, or as JSON.

#include <cstdint>
#include <optional>
#include <string>

#include "files/ScriptEncoding.h"

namespace cli {

// Prints one "FILE:LINE:COLUMN: severity: message" line per diagnostic (or a
// JSON list) for `script`, named `file`, as run with `players` (0 for "?").
// Bytes that are not text (`notText`) are an error of their own, reported
// first. Returns the exit status: 0 when nothing is an error, 1 otherwise.
[[nodiscard]] int checkScriptFile(const std::string& file, const std::string& script, std::uint8_t players, bool json,
                                  const std::optional<files::NotText>& notText);

}  // namespace cli
