#pragma once

// The state the window's handlers share: the current level, the chosen player
// count and the texts of the last generation. The script is the editor's.

#include <cstdint>
#include <optional>
#include <string>

struct WindowState {
    std::string level;                  // level image: 192137 bytes, one character per byte
    std::string header;                 // level header: 616 bytes after a generation, empty before
    std::uint8_t players = 0;           // 0 lets the script choose
    std::string resultText;             // the generator's result text
    std::string statsText;              // the generator's statistics text
    std::optional<std::uint32_t> seed;  // that made the level on screen; unknown for an opened level
};
