#pragma once

// A run must never write over what it reads, nor write two of its outputs to
// one file: `-o x.DAT --png x.DAT` would leave a picture where the level was.
// Files are compared by identity, after links are followed (device and inode,
// or the file id on Windows), so two names for one file are caught; a file
// that does not exist yet is compared by its absolute, normalised path.

#include <optional>
#include <string>
#include <vector>

namespace files {

struct RoleFile {
    std::string role;  // what the file is to the run: "level", "header", "picture", "report", "script"
    std::string path;
};

struct FileClash {
    RoleFile output;     // the output that may not be written
    std::string reason;  // what it is already, such as "Is the script being read"
};

// The first output that is one of the inputs or an earlier output, or nothing.
[[nodiscard]] std::optional<FileClash> findClash(const std::vector<RoleFile>& inputs,
                                                 const std::vector<RoleFile>& outputs);

}  // namespace files
