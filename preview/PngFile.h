#pragma once

// Pictures as PNG files, for the command-line tool's --png.

#include "Picture.h"

#include <optional>
#include <string>

namespace preview {

// The bytes of a PNG file showing `picture`: 8-bit RGB, no alpha. Empty
// with `reason` set when the encoder fails (it needs memory and nothing else).
std::optional<std::string> pngOf(const Picture& picture, std::string& reason);

}  // namespace preview
