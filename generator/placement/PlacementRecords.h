#pragma once

// The object records that the placement phases append (the position bytes are
// written by AddObject).

#include <cstdint>

#include "../LevelLayout.h"

ObjectRecord ReincarnationSiteRecord(std::uint8_t player);
ObjectRecord WildieRecord();
ObjectRecord TreeRecord(std::uint8_t kind);  // kind 1, 2 or 3
