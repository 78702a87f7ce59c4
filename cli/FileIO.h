#pragma once

// Whole-file reading and atomic whole-file writing for the command-line tool.

#include <cstddef>
#include <optional>
#include <string>

namespace cli {

// The file's bytes, or nothing with `error` set to a readable reason.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// At most the first `limit` bytes of the file: enough to tell a file that is
// too long without reading all of it.
std::optional<std::string> readFileHead(const std::string& path, std::size_t limit, std::string& error);

// Writes `bytes` to a temporary file beside `path` and renames it into place,
// so `path` holds either its old content or all of the new one. Returns an
// empty string on success, otherwise the reason.
std::string writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace cli
