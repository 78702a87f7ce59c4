#pragma once

// quenlor-rmg-cli SCRIPT --seeds A-B [-p LIST] [--jobs N] [--json] [--report FILE.html]:
// the script run for every seed of the range and each player count, then
// the summary. Exit 0 when every run succeeded, 1 when any failed, 2 for a
// usage or file error.

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct SeedsOptions {
    std::string scriptName;                  // as given on the command line
    std::string script;                      // the script's text
    std::string seeds;                       // "A-B" or "A"
    std::vector<std::uint8_t> playerCounts;  // 0: the script's choice
    int jobs = 0;                            // 0: one per core
    bool json = false;
    std::string report;  // HTML file to write, or empty
};

[[nodiscard]] int runSeedsCommand(const SeedsOptions& options);

}  // namespace cli
