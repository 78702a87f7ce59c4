/*
 * Gathers the diagnostics for one script and prints them either as compiler-style lines or as one
 * JSON array, then turns their severities into an exit status. A byte that is not text becomes an
 * error diagnostic of its own. It goes ahead of the checker's findings, so both forms list it
 * first.
 */
#include "CheckCommand.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "script/ScriptChecker.h"

namespace cli {

namespace {

// Points at the single character where the non-text byte was found: length 1, at its line, column
// and offset.
script::Diagnostic diagnosticOf(const files::NotText& notText) {
    script::Diagnostic diagnostic;
    diagnostic.line = notText.line;
    diagnostic.column = notText.column;
    diagnostic.length = 1;
    diagnostic.offset = notText.offset;
    diagnostic.severity = script::Severity::Error;
    diagnostic.message = "the file is not text: " + notText.describe();
    return diagnostic;
}

}  // namespace

int checkScriptFile(const std::string& file, const std::string& script, std::uint8_t players, bool json,
                    const std::optional<files::NotText>& notText) {
    std::vector<script::Diagnostic> diagnostics;
    if (notText) diagnostics.push_back(diagnosticOf(*notText));
    // The checker's findings are moved in after any non-text error, keeping that error first.
    for (script::Diagnostic& found : script::checkScript(script, players)) diagnostics.push_back(std::move(found));
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        // An empty command, a parameter of 0 and an empty parameter name become JSON null rather
        // than "" or 0. The message comes from script::describe, as in the text form.
        for (const script::Diagnostic& d : diagnostics)
            list.push_back({
                {"file", file},
                {"line", d.line},
                {"column", d.column},
                {"length", d.length},
                {"offset", d.offset},
                {"severity", script::severityName(d.severity)},
                {"command", d.command.empty() ? nlohmann::json(nullptr) : nlohmann::json(d.command)},
                {"parameter", d.parameter == 0 ? nlohmann::json(nullptr) : nlohmann::json(d.parameter)},
                {"parameter_name", d.parameterName.empty() ? nlohmann::json(nullptr) : nlohmann::json(d.parameterName)},
                {"message", script::describe(d)},
                {"may_stop_run", d.mayStopRun},
                {"reported_line", d.reportedLine},
            });
        printJson(list);
    } else {
        for (const script::Diagnostic& d : diagnostics)
            std::cout << file << ':' << d.line << ':' << d.column << ": " << script::severityName(d.severity) << ": "
                      << script::describe(d) << '\n';
    }
    // Only Error severity counts: warnings alone, or no diagnostics at all, give 0.
    const bool failed = std::any_of(diagnostics.begin(), diagnostics.end(),
                                    [](const script::Diagnostic& d) { return d.severity == script::Severity::Error; });
    return failed ? 1 : 0;
}

}  // namespace cli
