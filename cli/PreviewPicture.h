#pragma once

// The level's preview picture for --png: the same 384 x 384 picture the
// window draws, unscrolled.

#include <string>

namespace cli {

// PNG bytes of the picture of `level`, a 192137-byte level image.
std::string previewPng(const std::string& level);

}  // namespace cli
