#pragma once

namespace cli {

constexpr int ExitOk = 0;
constexpr int ExitScriptFailed = 1;
constexpr int ExitUsageOrFile = 2;
constexpr int ExitStopped = 3;  // --timeout ended the run

}  // namespace cli
