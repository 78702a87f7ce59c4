// The whole-file writer's steps on Linux: an unnamed temporary (O_TMPFILE)
// where the file system has them, renameat2 to keep the old file aside while
// a pair may still need it back, and a sync of the folder once the renames
// are done; a file system without one of these gets the fallback beside it.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "files/FileKinds.h"
#include "files/PlatformFile.h"
#include "files/TemporaryNames.h"

namespace files {

namespace {

std::string reasonFor(int error) { return std::strerror(error); }

// A file system that lacks a feature says so with one of these.
bool unsupported(int error) { return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS || error == EISDIR; }

std::uint64_t ownProcess() { return static_cast<std::uint64_t>(::getpid()); }

// The file that writing `path` really changes: symbolic links at its end are
// followed, relative ones from the folder of the link. A missing last file
// (a new file, or a dangling link's target) is the file to create.
std::optional<std::string> followLinks(std::string path, std::string& reason) {
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            reason = reasonFor(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) return path;
        std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            reason = length < 0 ? reasonFor(errno) : "Link changed while saving";
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        path = link.starts_with('/') || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    reason = reasonFor(ELOOP);
    return std::nullopt;
}

// Gives an unnamed temporary the name `name` in `folder`.
int linkUnnamed(int file, int folder, const char* name) {
    if (::linkat(file, "", folder, name, AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM) return -1;
    // Without the capability AT_EMPTY_PATH needs, the descriptor's /proc entry does the same.
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW);
}

std::string writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return reasonFor(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Temporaries whose writer has died: a killed save leaves one only when it
// used named temporaries, or in the instant between naming one and renaming it.
void removeLeftovers(int folder) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    DIR* entries = ::fdopendir(copy);
    if (entries == nullptr) {
        ::close(copy);
        return;
    }
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<std::uint64_t> writer = writerOf(entry->d_name);
        if (!writer || *writer == ownProcess()) continue;
        const auto id = static_cast<pid_t>(*writer);
        if (static_cast<std::uint64_t>(id) != *writer || ::kill(id, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

struct LinuxFile final : PlatformFile {
    explicit LinuxFile(SaveMethods allowed) : methods(allowed) {}

    SaveMethods methods;
    std::string folderPath;
    int folder = -1;
    std::string leaf;       // the target's name in `folder`
    int file = -1;          // the temporary, open to the end
    std::string temporary;  // its name in `folder` while it has one
    bool targetExisted = false;
    struct stat target {};
    std::string kept;      // the old file's name while it may have to come back
    bool created = false;  // replace(true) made a file where there was none
    int old = -1;          // the replaced file, held open from `stage` to `finish`

    // A kept old file is never removed here: it is only still kept when it
    // could not be put back, and then it is the user's only copy.
    ~LinuxFile() override {
        if (!temporary.empty()) ::unlinkat(folder, temporary.c_str(), 0);
        if (old >= 0) ::close(old);
        if (file >= 0) ::close(file);
        if (folder >= 0) ::close(folder);
    }

    std::string checkTarget(const std::string& path, std::string& targetPath) {
        struct stat status {};
        // Refused before anything else: a FIFO or a link to a terminal is never opened.
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return notARegularFile(fileTypeOf(status.st_mode));
        std::string reason;
        const std::optional<std::string> real = followLinks(path, reason);
        if (!real) return reason;
        targetPath = *real;

        const std::size_t slash = targetPath.rfind('/');
        folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : targetPath.substr(0, slash);
        leaf = slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
        if (leaf.empty() || leaf == "." || leaf == "..") return notARegularFile(std::filesystem::file_type::directory);
        folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) return reasonFor(errno);

        if (::fstatat(folder, leaf.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return reasonFor(errno);
            return {};
        }
        targetExisted = true;
        if (!S_ISREG(target.st_mode)) return notARegularFile(fileTypeOf(target.st_mode));
        // Root may write anything, so its access check alone would replace a
        // file the user made read-only: the mode's write bits decide for everyone.
        if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return std::string(ReadOnlyTarget);
        if (::faccessat(folder, leaf.c_str(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES || errno == EPERM ? std::string(ReadOnlyTarget) : reasonFor(errno);
        return {};
    }

    // A file in `folder` under a fresh temporary name, made by `make`.
    template <typename Make>
    std::optional<std::string> underFreshName(Make make, std::string& reason) const {
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            std::string name = temporaryName(ownProcess());
            if (make(name.c_str())) return name;
            if (errno != EEXIST) break;
        }
        reason = reasonFor(errno);
        return std::nullopt;
    }

    std::string createTemporary() {
        // An unnamed file needs /proc to be given a name later, unless we are privileged.
        if (methods.unnamedTemporaries && (::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0)) {
            file = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
            if (file >= 0) return {};
            if (!unsupported(errno)) return reasonFor(errno);
        }
        std::string reason;
        const auto name = underFreshName(
            [&](const char* candidate) {
                file = ::openat(folder, candidate, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                return file >= 0;
            },
            reason);
        if (!name) return reason;
        temporary = *name;
        return {};
    }

    // Owner first: changing it may clear set-id bits that the mode then
    // puts back. Only a privileged user may give a file away; anyone else
    // keeps at most the group, and that failing loses nothing they could keep.
    std::string keepMetadata(int descriptor) const {
        [[maybe_unused]] const int owned = ::fchown(descriptor, target.st_uid, target.st_gid);
        if (::fchmod(descriptor, target.st_mode & 07777) != 0) return reasonFor(errno);
        return {};
    }

    std::string prepare(const std::string& path, std::string_view bytes, std::string& targetPath) override {
        if (std::string reason = checkTarget(path, targetPath); !reason.empty()) return reason;
        removeLeftovers(folder);
        if (std::string reason = createTemporary(); !reason.empty()) return reason;
        if (targetExisted)
            if (std::string reason = keepMetadata(file); !reason.empty()) return reason;
        if (std::string reason = writeAll(file, bytes); !reason.empty()) return reason;
        if (::fsync(file) != 0) return reasonFor(errno);
        return {};
    }

    std::string stage() override {
        // Held open, the replaced file's blocks are freed when it is closed
        // after the renames, not by them: the renames stay quick, and so does
        // the instant in which a kill leaves a named temporary behind.
        if (targetExisted) old = ::openat(folder, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A new target is linked straight from the unnamed file; an existing
        // one can only be replaced by a rename, which needs a name.
        if (!targetExisted || !temporary.empty()) return {};
        std::string reason;
        const auto name =
            underFreshName([&](const char* candidate) { return linkUnnamed(file, folder, candidate) == 0; }, reason);
        if (!name) return reason;
        temporary = *name;
        return {};
    }

    std::string replace(bool keepOld) override {
        if (!targetExisted) return create(keepOld);
        if (keepOld) return replaceKeepingOld();
        if (::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) return reasonFor(errno);
        temporary.clear();
        return {};
    }

    std::string create(bool keepOld) {
        int result = 0;
        if (temporary.empty()) {
            result = linkUnnamed(file, folder, leaf.c_str());
        } else {
            result = ::renameat2(folder, temporary.c_str(), folder, leaf.c_str(), RENAME_NOREPLACE);
            if (result != 0 && unsupported(errno)) result = ::renameat(folder, temporary.c_str(), folder, leaf.c_str());
            if (result == 0) temporary.clear();
        }
        if (result != 0) return reasonFor(errno);
        created = keepOld;
        return {};
    }

    // The old file stays under a temporary name: swapped there in one step
    // where the file system can, else given a second name first.
    std::string replaceKeepingOld() {
        if (methods.exchangeRenames) {
            if (::renameat2(folder, temporary.c_str(), folder, leaf.c_str(), RENAME_EXCHANGE) == 0) {
                kept = std::exchange(temporary, {});
                return {};
            }
            if (!unsupported(errno)) return reasonFor(errno);
        }
        std::string reason;
        const std::optional<std::string> backup = secondName(reason);
        if (!backup) return reason;
        if (::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) {
            reason = reasonFor(errno);
            ::unlinkat(folder, backup->c_str(), 0);
            return reason;
        }
        temporary.clear();
        kept = *backup;
        return {};
    }

    // A hard link to the old file, or a synced copy of it where the file
    // system has no hard links.
    std::optional<std::string> secondName(std::string& reason) const {
        if (methods.hardLinks) {
            const auto link = underFreshName(
                [&](const char* candidate) { return ::linkat(folder, leaf.c_str(), folder, candidate, 0) == 0; },
                reason);
            if (link) return link;
        }
        const int original = ::openat(folder, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (original < 0) {
            reason = reasonFor(errno);
            return std::nullopt;
        }
        int copy = -1;
        auto name = underFreshName(
            [&](const char* candidate) {
                copy = ::openat(folder, candidate, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                return copy >= 0;
            },
            reason);
        if (name) {
            reason = copyInto(original, copy);
            if (reason.empty()) reason = keepMetadata(copy);
            if (reason.empty() && ::fsync(copy) != 0) reason = reasonFor(errno);
            ::close(copy);
            if (!reason.empty()) {
                ::unlinkat(folder, name->c_str(), 0);
                name.reset();
            }
        }
        ::close(original);
        return name;
    }

    static std::string copyInto(int from, int to) {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(from, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return reasonFor(errno);
            if (got == 0) return {};
            if (std::string reason = writeAll(to, std::string_view(buffer, static_cast<std::size_t>(got)));
                !reason.empty())
                return reason;
        }
    }

    std::string restore() override {
        std::string reason;
        if (created) {
            created = false;
            // Only the file we made goes, not one somebody put there since.
            struct stat now {
            }, ours{};
            if (::fstatat(folder, leaf.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &ours) == 0 &&
                now.st_dev == ours.st_dev && now.st_ino == ours.st_ino && ::unlinkat(folder, leaf.c_str(), 0) != 0)
                reason = reasonFor(errno);
        }
        if (!kept.empty()) {
            // One rename puts the old file back and takes the new one away.
            if (::renameat(folder, kept.c_str(), folder, leaf.c_str()) != 0)
                return reasonFor(errno) + " (the old file is kept as " + folderPath + "/" + kept + ")";
            kept.clear();
        }
        if (::fsync(folder) != 0 && errno != EINVAL && reason.empty()) reason = reasonFor(errno);
        return reason;
    }

    std::string finish() override {
        created = false;
        if (!kept.empty()) ::unlinkat(folder, kept.c_str(), 0);
        kept.clear();
        if (old >= 0) ::close(std::exchange(old, -1));
        // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
        if (::fsync(folder) != 0 && errno != EINVAL) return reasonFor(errno);
        return {};
    }
};

}  // namespace

std::unique_ptr<PlatformFile> platformFile(SaveMethods methods) { return std::make_unique<LinuxFile>(methods); }

}  // namespace files
