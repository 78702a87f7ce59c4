// The checker against the interpreter on random scripts. Every fault the run
// stops at (a text that does not convert, a missing or thirteenth value, a
// value out of range, an unknown command) must have been flagged on that line,
// as an error or as a warning that the run may stop there; and every error
// must be a line the run cannot get past.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "RandomScript.h"
#include "RunScript.h"
#include "RunStop.h"
#include "script/ScriptChecker.h"

namespace {

std::string visible(const std::string& script) {
    std::string out;
    for (const char c : script) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out.size() > 3000 ? out.substr(0, 3000) + "..." : out;
}

std::string report(const std::string& script, std::uint8_t players, std::uint32_t seed, const ScriptRun& run,
                   const std::vector<script::Diagnostic>& diagnostics) {
    std::ostringstream out;
    out << "players " << int(players) << ", seed " << seed << "\n"
        << visible(script) << "\nrun: " << run.result << "\nchecker:\n";
    for (const auto& d : diagnostics)
        out << "  " << d.line << ":" << d.column << " " << script::severityName(d.severity)
            << (d.mayStopRun ? " (may stop)" : "") << " [reported " << d.reportedLine << "] " << script::describe(d)
            << "\n";
    return out.str();
}

int scriptCount() {
    const char* wanted = std::getenv("RMG_AGREEMENT_SCRIPTS");  // more for a deeper search by hand
    return wanted ? std::atoi(wanted) : 2000;
}

TEST(CheckerAgreement, RandomScriptsStopOnlyWhereTheCheckerSaidAndErrorsAlwaysStop) {
    RandomScript scripts(20240611);
    int faulted = 0, faultsFlaggedAsErrors = 0, scriptsWithErrors = 0, disagreements = 0;
    const int count = scriptCount();
    for (int i = 0; i < count && disagreements < 5; ++i) {
        const std::string script = scripts.next();
        const std::uint8_t players = scripts.players();
        const std::uint32_t seed = static_cast<std::uint32_t>(i) + 1;
        const auto diagnostics = script::checkScript(script, players);
        const ScriptRun run = runScript(script, players, seed);
        const Stop stop = stopOf(run, script);

        bool agrees = true;
        if (stop.kind == Stop::Fault) {
            ++faulted;
            const auto flagged = std::find_if(diagnostics.begin(), diagnostics.end(), [&](const script::Diagnostic& d) {
                return d.mayStopRun && d.reportedLine == stop.line;
            });
            agrees = flagged != diagnostics.end();
            if (agrees && flagged->severity == script::Severity::Error) ++faultsFlaggedAsErrors;
        }
        bool anyError = false;
        for (const auto& d : diagnostics) {
            if (d.severity != script::Severity::Error) continue;
            anyError = true;
            if (stop.kind == Stop::None || stop.line > d.reportedLine) agrees = false;
        }
        scriptsWithErrors += anyError;
        if (!agrees) {
            ++disagreements;
            ADD_FAILURE() << report(script, players, seed, run, diagnostics);
        }
    }
    std::cout << count << " scripts: " << faulted << " runs stopped at a fault (" << faultsFlaggedAsErrors
              << " of them at an error, the rest at a warning), " << scriptsWithErrors << " scripts with errors\n";
}

}  // namespace
