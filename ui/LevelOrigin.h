#pragma once

// What made a generated level: with the seed, the same script and player
// count give the same bytes again. Kept beside a saved level in the window's
// settings (never inside the level format), so a reopened level says where it
// came from.

#include <QString>
#include <cstdint>

struct LevelOrigin {
    std::uint32_t seed = 0;
    std::uint8_t players = 0;  // as chosen: 0 lets the script choose
    QString scriptPath;        // empty for the built-in script or one never saved

    bool operator==(const LevelOrigin&) const = default;
};
