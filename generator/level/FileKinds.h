#pragma once

// The words the reader and the writer use when a path is not a regular file,
// so both programs give the same reason for the same path.

#include <filesystem>
#include <string>

namespace files {

// Why a path of this type cannot be read or replaced as a file.
std::string notARegularFile(std::filesystem::file_type type);

}  // namespace files
