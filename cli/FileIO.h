#pragma once

// The tool's reads and saves, through the reader and writers the window uses too.

#include <string>

#include "files/BoundedRead.h"

namespace cli {

// A script file, a pipe, or standard input for "-", read no further than a
// script can be long plus one byte, so a pipe that never ends is cut too. A
// device is refused: /dev/zero is no script.
[[nodiscard]] files::BoundedRead readScriptSource(const std::string& path);

// Saves the level and its header beside it as a pair. Empty on success, else
// the message naming the file that could not be written and why.
[[nodiscard]] std::string saveLevelPair(const std::string& levelPath, const std::string& level,
                                        const std::string& header);

// Whether a save to `path` could go ahead, checked as a save checks it and
// without touching the file. Empty when it could, else the reason.
[[nodiscard]] std::string checkCanSave(const std::string& path);

// Replaces one file whole. Empty on success, else the reason.
[[nodiscard]] std::string saveFile(const std::string& path, const std::string& bytes);

}  // namespace cli
