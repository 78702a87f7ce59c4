#pragma once

// quenlor-rmg-cli [SCRIPT] [-p N] [-s N] [-o LEVEL] [--png FILE] [--json]
// [--save-on-error] [-q] [--timeout SECONDS]: one run of the script, the
// level pair and the picture saved, the result and statistics reported.
// Every file asked for is checked before the run, so that a missing folder
// is found before minutes of generating. Exit 0, 1 when the script failed, 2
// for a file error, 3 when --timeout stopped the run.

#include <cstdint>
#include <optional>
#include <string>

namespace cli {

struct GenerateOptions {
    std::string script;                 // the script's text
    std::uint8_t players = 0;           // 0: the script's PLAYERS line chooses
    std::optional<std::uint32_t> seed;  // from the clock when not given
    std::string output;                 // level file to write, its header beside it; or empty
    std::string png;                    // picture to write, or empty
    std::optional<double> timeoutSeconds;
    bool json = false;
    bool saveOnError = false;  // save a level whose script failed, too
    bool quiet = false;        // nothing on standard output after a success
};

[[nodiscard]] int runGenerateCommand(const GenerateOptions& options);

}  // namespace cli
