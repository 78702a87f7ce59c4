#pragma once

// Rules the window and the command-line tool share for the files they read
// and write: the header file's name and how a script file's bytes are read.

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

constexpr std::size_t ScriptByteLimit = 10000;

// LEVL2001.DAT goes with LEVL2001.hdr: a three-character extension is replaced
// by "hdr"; a name without one gets ".hdr" appended.
[[nodiscard]] std::string headerPathFor(const std::string& levelPath);

struct ScriptBytes {
    std::string text;  // one character per byte
    bool truncated;    // the file held more than ScriptByteLimit bytes before any 0 byte
};

// At most the first 10000 bytes, cut at the first 0 byte.
[[nodiscard]] ScriptBytes scriptFromFileBytes(std::string_view bytes);

// A script's text with the line ends a person sees turned into the CR LF the
// interpreter cuts lines at: LF alone and CR alone each become CR LF, and CR
// LF stays. For script files and editor text before they are run; the
// interpreter itself ends a line only at CR LF.
[[nodiscard]] std::string withScriptLineEnds(std::string_view text);

}  // namespace files
