#include "CheckCommand.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "script/ScriptChecker.h"

namespace cli {

int checkScriptFile(const std::string& file, const std::string& script, std::uint8_t players, bool json) {
    const std::vector<script::Diagnostic> diagnostics = script::checkScript(script, players);
    if (json) {
        nlohmann::json list = nlohmann::json::array();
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
    const bool failed = std::any_of(diagnostics.begin(), diagnostics.end(),
                                    [](const script::Diagnostic& d) { return d.severity == script::Severity::Error; });
    return failed ? 1 : 0;
}

}  // namespace cli
