/*
 * Runs a seed test. It parses the range, fills a sweep request that checks itself, and checks that
 * the report can be saved before the sweep starts. The sweep runs while a progress bar and the
 * interrupt catch are alive, and both end before anything is printed. The report page is then
 * written and the summary printed as text or JSON. The exit status puts a stopping signal first,
 * then any failed run, then a report error.
 */
#include "SeedsCommand.h"

#include <iostream>
#include <optional>

#include "ExitCodes.h"
#include "FileIO.h"
#include "InterruptStop.h"
#include "Options.h"
#include "ProgressBar.h"
#include "RunReport.h"
#include "SweepArguments.h"
#include "SweepOutput.h"
#include "SweepReport.h"
#include "analysis/SeedSweep.h"

namespace cli {

int runSeedsCommand(const SeedsOptions& options) {
    std::string error;
    const std::optional<SeedRange> seeds = parseSeedRange(options.seeds, error);
    if (!seeds) return reportFailure("--seeds: " + error, options.json);

    SweepHeading heading;
    heading.script = options.scriptName;
    analysis::SweepRequest& request = heading.request;
    request.script = options.script;
    request.firstSeed = seeds->first;
    request.lastSeed = seeds->last;
    request.playerCounts = options.playerCounts;
    request.threads = options.jobs;
    if (const std::string problem = request.problem(); !problem.empty())
        return reportFailure("--seeds: " + problem, options.json);

    // A report that cannot be written is found now rather than after the sweep.
    if (!options.report.empty())
        if (const std::string reason = checkCanSave(options.report); !reason.empty())
            return reportFailure("cannot write report " + options.report + ": " + reason, options.json);

    analysis::SweepResult result;
    int stopSignal = 0;
    {
        ProgressBar bar;
        InterruptStop interrupt;
        analysis::SweepControl control;
        control.progress = [&bar](const analysis::SweepProgress& progress) {
            bar.update(progress.done, progress.total);
        };
        // The sweep reads this flag, which the first SIGINT or SIGTERM sets.
        control.stop = interrupt.flag();
        result = analysis::runSeedSweep(request, control);
        // Read before interrupt goes out of scope; 0 when no signal came.
        stopSignal = interrupt.signal();
    }

    // The summary is what the user waited for: a report that could not be
    // written after all is said beside it, not instead of it.
    std::string reportError;
    if (!options.report.empty()) {
        const std::string page = report::sweepReport(heading, result);
        if (const std::string reason = saveFile(options.report, page); !reason.empty())
            reportError = "cannot write report " + options.report + ": " + reason;
    }
    const bool reportWritten = !options.report.empty() && reportError.empty();

    if (options.json) {
        nlohmann::json summary = sweepJson(heading, result);
        summary["report"] = reportWritten ? nlohmann::json(options.report) : nlohmann::json(nullptr);
        if (!reportError.empty()) summary["report_error"] = reportError;
        printJson(summary);
    } else {
        std::cout << analysis::sweepText(heading.script, request, result);
        if (reportWritten) std::cout << "Report : " << options.report << '\n';
    }
    if (!reportError.empty()) std::cerr << ProgramName << ": " << reportError << '\n';
    // A stop by signal wins over failed runs and a report error; the help gives 130 for Ctrl-C and
    // 143 for SIGTERM.
    if (stopSignal != 0) return ExitSignalBase + stopSignal;
    // A stopped sweep returned above, so fewer successes than runs here means that some run
    // failed.
    if (result.summary.succeeded != result.summary.runs) return ExitScriptFailed;
    // A report that could not be written is the last thing checked, and alone it gives exit 2.
    return reportError.empty() ? ExitOk : ExitUsageOrFile;
}

}  // namespace cli
