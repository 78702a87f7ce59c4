#pragma once

// What one run of the tool reports: as text for a person, or as one JSON
// object for scripts, which also carries file and usage errors.

#include <optional>
#include <string>

#include "GenerationResult.h"

namespace cli {

struct RunReport {
    std::optional<GenerationResult> generated;  // nothing when the tool stopped before generating
    std::optional<std::string> levelPath;
    std::optional<std::string> headerPath;
    std::optional<std::string> pngPath;
    long long elapsedMs = 0;
    std::string error;  // a file or usage error, with the file and the reason
};

void printText(const RunReport& report);
void printJson(const RunReport& report);

}  // namespace cli
