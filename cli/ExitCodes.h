#pragma once

namespace cli {

constexpr int ExitOk = 0;
constexpr int ExitScriptFailed = 1;
constexpr int ExitUsageOrFile = 2;
constexpr int ExitStopped = 3;  // --timeout ended the run
// A seed test stopped by Ctrl-C or SIGTERM: 128 + the signal, as shells report
// a program the signal ended, after the summary of the runs done.
constexpr int ExitSignalBase = 128;

}  // namespace cli
