#pragma once

// Whether bytes read from files can be a level and its header: the sizes are
// all a level file has to tell it from any other file.

#include <cstddef>
#include <string>

namespace level {

// Why `size` bytes are no level image: "is 1000 bytes; a level file is exactly
// 192137 bytes", with "more than 192137" for any longer file, as a read that
// stops one byte past the limit sees it. Empty for a level image's size.
std::string levelSizeProblem(std::size_t size);

// Why a level and a header of these sizes are no level pair, in a sentence
// that names the file; empty when they are one. A header of 0 bytes stands
// for a level opened without its header, which is a level still.
std::string levelPairProblem(std::size_t levelSize, std::size_t headerSize);

}  // namespace level
