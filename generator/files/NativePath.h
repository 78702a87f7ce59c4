#pragma once

// File names cross this library as std::string: on Windows they are UTF-8
// (the tool turns its command line into UTF-8, Qt's encodeName gives UTF-8),
// elsewhere they are the bytes the system uses. This turns one into a path
// the file system takes as meant, so a name outside the Windows code page
// (a Cyrillic folder, say) still opens.

#include <filesystem>
#include <string>

namespace files {

[[nodiscard]] inline std::filesystem::path nativePath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

}  // namespace files
