#pragma once

// Replacing a file whole: the target holds either all of its old bytes or all
// of the new ones, even when the program is killed or the power fails.
//
// The new bytes go to a temporary file in the target's folder, unnamed where
// the system allows it (so a killed save leaves nothing behind), otherwise
// under a short name that a later save in that folder removes. The temporary
// is synced, renamed over the target, and the folder is synced so the rename
// itself survives a power cut. A replaced file keeps its mode (and owner where
// we may set it); a new file gets the mode the umask allows. A symbolic link is
// written through: its target is replaced, in the target's folder. A target
// that is not a regular file, or that we may not write, is refused with the
// reason before anything is written.
//
// Writing's calls per platform live in one source per platform (reading's are
// in BoundedRead, and the making of native file names in NativePath).

#include <memory>
#include <string>
#include <string_view>

namespace files {

class PlatformFile;

// What the writer may use where the system offers it. Everything is on for
// real saves; tests switch methods off to reach the fallbacks a system
// without them takes.
struct SaveMethods {
    bool unnamedTemporaries = true;  // O_TMPFILE on Linux
    bool exchangeRenames = true;     // renameat2(RENAME_EXCHANGE) on Linux, to keep the replaced file
    bool hardLinks = true;           // else a hard link keeps it; without both, a copy does
};

// One file's new content, written and synced beside its target, not yet
// visible under the target's name. The steps after preparing are public so
// that a group of files (a level pair) can be replaced together; a single file
// is simply `writeWholeFile`.
class PreparedFile {
public:
    PreparedFile(const std::string& path, std::string_view bytes, SaveMethods methods = {});
    ~PreparedFile();  // removes a temporary that never took the target's place
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    // Empty when the target was checked and the temporary is complete; else why not.
    [[nodiscard]] const std::string& error() const { return error_; }

    // Gets everything ready so that `replace` is one rename: a temporary that
    // needs a name for it gets one now. Empty on success, else the reason.
    [[nodiscard]] std::string stage();

    // Puts the new content under the target's name. With `keepOld` the old
    // file stays on disk until `finish` drops it or `restore` puts it back.
    [[nodiscard]] std::string replace(bool keepOld);

    // Undoes `replace(true)`: the old file is back exactly as it was (a new
    // target is removed again). Empty on success, else the reason.
    [[nodiscard]] std::string restore();

    // Drops the old file kept by `replace(true)` and syncs the folder so the
    // rename survives a power cut. Empty on success, else the reason.
    [[nodiscard]] std::string finish();

    // The file that is really replaced: the target of a symbolic link.
    [[nodiscard]] const std::string& targetPath() const { return targetPath_; }

private:
    std::unique_ptr<PlatformFile> platform_;  // this system's way of taking each step
    std::string targetPath_;
    std::string error_;
};

// Replaces the file at `path` with `bytes`. Empty on success, else the reason;
// on failure the file is as it was.
[[nodiscard]] std::string writeWholeFile(const std::string& path, std::string_view bytes, SaveMethods methods = {});

}  // namespace files
