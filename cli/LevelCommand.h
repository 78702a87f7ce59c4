#pragma once

// quenlor-rmg-cli --level LEVEL [--png FILE] [--json]: an existing level file
// (with its header file when there is one) described as a generated level
// is: its statistics, its fairness figures and its picture. Exit 0, or 2
// when a file cannot be read or written or the level is not 192137 bytes.

#include <string>

namespace cli {

struct LevelOptions {
    std::string levelPath;
    std::string png;  // picture to write, or empty
    bool json = false;
};

[[nodiscard]] int runLevelCommand(const LevelOptions& options);

}  // namespace cli
