#pragma once

// The state the window's handlers share: the current level, the chosen player
// count, the loaded script and the texts of the last generation.

#include <cstdint>
#include <string>

struct Module {
    std::string gMap;           // level image: 192137 bytes, one character per byte
    std::string gHeader;        // level header: 616 bytes after a generation, empty before
    std::uint8_t gPlayers = 0;  // 0 lets the script choose
    std::string gScript;        // as read by Open Script
    std::string gScriptError;   // the generator's result text
    std::string gStatsText;     // the generator's statistics text
};
