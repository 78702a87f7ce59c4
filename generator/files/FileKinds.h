#pragma once

// The words the reader and the writer use when a path is not a regular file,
// so both programs give the same reason for the same path.

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace files {

// Why a path of this type cannot be read or replaced as a file.
[[nodiscard]] std::string notARegularFile(std::filesystem::file_type type);

#ifndef _WIN32
// The type that a stat call's mode gives.
[[nodiscard]] std::filesystem::file_type fileTypeOf(mode_t mode);
#endif

}  // namespace files
