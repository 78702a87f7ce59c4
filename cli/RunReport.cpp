/*
 * Prints what a run produced, as plain text or as one JSON object on standard output, with errors
 * also on standard error. reportRun ends a generating run, and reportFailure ends any command that
 * fails before it has a result; both return the exit status. The picture helpers draw a level
 * through the preview module and save it as a PNG file.
 */
#include "RunReport.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "DrawMap.h"
#include "ExitCodes.h"
#include "FairnessOutput.h"
#include "FileIO.h"
#include "Options.h"
#include "PngFile.h"

namespace cli {

namespace {

// The switch covers each RunOutcome; the empty string is only reached for a value outside the
// enumeration.
const char* outcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Succeeded:
            return "succeeded";
        case RunOutcome::ScriptFailed:
            return "script_failed";
        case RunOutcome::Stopped:
            return "stopped";
    }
    return "";
}

void printReportText(const RunReport& report) {
    // Without a generated result, only the file paths the report holds are printed.
    if (report.generated) {
        const GenerationResult& generated = *report.generated;
        std::cout << generated.resultText << '\n';
        std::cout << generated.statsText;
        if (report.fairness) std::cout << fairnessText(*report.fairness);
        std::cout << "Seed : " << generated.seed << '\n';
    }
    if (report.levelPath) std::cout << "Level : " << *report.levelPath << '\n';
    if (report.headerPath) std::cout << "Header : " << *report.headerPath << '\n';
    if (report.pngPath) std::cout << "Picture : " << *report.pngPath << '\n';
}

void printReportJson(const RunReport& report) {
    nlohmann::json object = nlohmann::json::object();
    if (report.generated) {
        const GenerationResult& generated = *report.generated;
        // ok needs both a successful generation and no later file error, so a level that generated
        // but could not be saved reports false.
        object = {
            {"result", generated.resultText},
            {"ok", generated.succeeded() && report.error.empty()},
            {"outcome", outcomeName(generated.outcome)},
            {"seed", generated.seed},
            {"players", generated.players},
            {"stats", generated.statsText},
            {"progress_log", generated.progressLog},
            {"progress_steps", generated.progressSteps},
            {"objects", generated.objectCount},
            {"error_line", generated.errorLine},
            {"elapsed_ms", report.elapsedMs},
        };
    } else {
        // Without a generated result, the object holds only ok false plus the paths, fairness and
        // error set below.
        object["ok"] = false;
    }
    object["level"] = pathOrNull(report.levelPath);
    object["header"] = pathOrNull(report.headerPath);
    object["png"] = pathOrNull(report.pngPath);
    object["fairness"] = report.fairness ? fairnessJson(*report.fairness) : nlohmann::json(nullptr);
    if (!report.error.empty()) object["error"] = report.error;
    printJson(object);
}

}  // namespace

nlohmann::json pathOrNull(const std::optional<std::string>& path) {
    return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
}

int reportFailure(const std::string& message, bool json) {
    std::cerr << ProgramName << ": " << message << '\n';
    if (json) printJson(nlohmann::json{{"ok", false}, {"error", message}});
    return ExitUsageOrFile;
}

std::optional<std::string> previewPngOf(const std::string& level, std::string& reason) {
    return preview::pngOf(preview::pictureOf(level), reason);
}

std::string savePicture(const std::string& path, const std::string& level) {
    std::string reason;
    // The file is saved only when encoding gave bytes; otherwise reason keeps the encoder's
    // message.
    if (const std::optional<std::string> png = previewPngOf(level, reason)) reason = saveFile(path, *png);
    return reason.empty() ? std::string() : "cannot write picture " + path + ": " + reason;
}

void printJson(const nlohmann::json& value) {
    // Indented two spaces, with non-ASCII kept as UTF-8 rather than escaped.
    std::cout << value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int reportRun(const RunReport& report, bool json, bool quiet, int exitCode) {
    if (!report.error.empty()) std::cerr << ProgramName << ": " << report.error << '\n';
    // quiet silences only the text of a successful run: JSON is always printed, and any error
    // always goes to standard error.
    if (json)
        printReportJson(report);
    else if (!(quiet && exitCode == ExitOk))
        printReportText(report);
    return exitCode;
}

}  // namespace cli
