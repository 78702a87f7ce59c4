#pragma once

// What one run of the tool reports: as text for a person, or as one JSON
// object for scripts, which also carries file and usage errors.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GenerationResult.h"
#include "analysis/Fairness.h"

namespace cli {

struct RunReport {
    std::optional<GenerationResult> generated{};  // nothing when the tool stopped before generating
    std::optional<std::string> levelPath{};
    std::optional<std::string> headerPath{};
    std::optional<std::string> pngPath{};
    std::optional<analysis::LevelFairness> fairness{};  // of a level that succeeded
    long long elapsedMs = 0;
    std::string error;  // a file or usage error, with the file and the reason
};

// A file or usage error of any command: on standard error, and with --json
// also as the one JSON object on standard output. Returns the exit status 2.
[[nodiscard]] int reportFailure(const std::string& message, bool json);

// A file the tool wrote, or null, in its JSON objects.
nlohmann::json pathOrNull(const std::optional<std::string>& path);

// A level's PNG picture, or nothing with `reason` set.
[[nodiscard]] std::optional<std::string> previewPngOf(const std::string& level, std::string& reason);
// Draws the level into a PNG file at `path`; the failure's message, or empty.
[[nodiscard]] std::string savePicture(const std::string& path, const std::string& level);

// Any JSON value of the tool on standard output. Script texts and file names
// are bytes: what is not UTF-8 in them is replaced instead of failing.
void printJson(const nlohmann::json& value);

// Ends a run of the tool: its error, if any, on standard error, then the
// report as one JSON object, or as text unless `quiet` and the run
// succeeded. Returns `exitCode`.
[[nodiscard]] int reportRun(const RunReport& report, bool json, bool quiet, int exitCode);

}  // namespace cli
