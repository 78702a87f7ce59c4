#pragma once

// The names Save gives levels, so that a saved level is found where the game
// and the Open dialog look for levels: LEVLnnnn.DAT.

#include <string>
#include <vector>

namespace files {

// The name Save suggests in a folder holding `namesInFolder`: LEVLnnnn.DAT one
// past the highest number the game's naming already takes there (LEVL, four
// digits, then .DAT or .hdr, in any case), LEVL0001.DAT when none is; the
// lowest free number once LEVL9999 is taken.
[[nodiscard]] std::string nextFreeLevelName(const std::vector<std::string>& namesInFolder);

// `path` with ".DAT" added when its file name has no extension of its own
// ("duel2" becomes "duel2.DAT"); any other path unchanged.
[[nodiscard]] std::string withLevelExtension(const std::string& path);

}  // namespace files
