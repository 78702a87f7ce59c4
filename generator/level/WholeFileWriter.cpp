#include "level/WholeFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "level/FileKinds.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#endif

namespace files {

namespace {

// Temporaries are named ".rmg-<process id>-<six letters>": short, so that a
// target with the longest name the folder allows still saves, and carrying
// the id of the writing process, so that a later save can tell which ones a
// killed process left behind and must not touch the ones still being written.
constexpr std::string_view TemporaryPrefix = ".rmg-";
constexpr std::size_t SuffixLength = 6;
constexpr int NameAttempts = 100;

std::string randomSuffix() {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string suffix(SuffixLength, ' ');
    for (char& letter : suffix) letter = Letters[pick(engine)];
    return suffix;
}

std::string temporaryName(std::uint64_t processId) {
    return std::string(TemporaryPrefix) + std::to_string(processId) + "-" + randomSuffix();
}

// The id of the process that made the temporary `name`, or nothing when the
// name is not one of ours.
std::optional<std::uint64_t> writerOf(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix)) return std::nullopt;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || name.size() - dash - 1 != SuffixLength)
        return std::nullopt;
    std::uint64_t id = 0;
    for (const char digit : name.substr(0, dash)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        id = id * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return id;
}

const std::string ReadOnlyTarget = "File is read-only";

}  // namespace

#ifdef _WIN32

namespace {

std::wstring widen(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string narrow(const std::wstring& wide) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

std::string systemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "Error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

std::string lastError() { return systemMessage(GetLastError()); }

bool processIsGone(std::uint64_t id) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool gone = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return gone;
}

void removeLeftovers(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\" + widen(std::string(TemporaryPrefix)) + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::optional<std::uint64_t> writer = writerOf(narrow(entry.cFileName));
        if (writer && *writer != GetCurrentProcessId() && processIsGone(*writer))
            DeleteFileW((folder + L"\\" + entry.cFileName).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

}  // namespace

// Windows has no unnamed files and no folder sync: the temporary is named,
// written through and flushed; ReplaceFileW keeps the replaced file's
// attributes and security and leaves the old file under a backup name, which
// is how a pair puts its first file back.
struct PreparedFile::Platform {
    std::wstring target;
    std::wstring folder;
    std::wstring temporary;  // our new content while it is not in place
    std::wstring kept;       // the old file while it may have to come back
    bool targetExisted = false;
    bool created = false;

    // A kept old file is never removed here: it is only still kept when it
    // could not be put back, and then it is the user's only copy.
    ~Platform() {
        if (!temporary.empty()) DeleteFileW(temporary.c_str());
    }

    std::wstring freshName() const { return folder + L"\\" + widen(temporaryName(GetCurrentProcessId())); }

    std::string checkTarget(const std::string& path) {
        const std::wstring given = widen(path);
        const HANDLE existing =
            CreateFileW(given.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (existing == INVALID_HANDLE_VALUE) {
            if (GetLastError() != ERROR_FILE_NOT_FOUND) return lastError();
            target = given;
            return {};
        }
        targetExisted = true;
        const DWORD type = GetFileType(existing);
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = GetFileInformationByHandle(existing, &information) != 0;
        std::wstring final(32768, L'\0');
        const DWORD length = GetFinalPathNameByHandleW(existing, final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        CloseHandle(existing);
        if (type != FILE_TYPE_DISK) return notARegularFile(std::filesystem::file_type::character);
        if (!known || length == 0 || length >= final.size()) return lastError();
        if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return notARegularFile(std::filesystem::file_type::directory);
        if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return ReadOnlyTarget;
        final.resize(length);
        target = final;  // a symbolic link's target
        return {};
    }

    std::string prepare(const std::string& path, std::string_view bytes, std::string& targetPath) {
        if (std::string reason = checkTarget(path); !reason.empty()) return reason;
        targetPath = narrow(target);
        const std::size_t slash = target.find_last_of(L"\\/");
        folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
        if (slash + 1 == target.size()) return notARegularFile(std::filesystem::file_type::directory);
        removeLeftovers(folder);

        HANDLE file = INVALID_HANDLE_VALUE;
        for (int attempt = 0; attempt < NameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
            temporary = freshName();
            file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
            if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
                temporary.clear();
                return lastError();
            }
        }
        if (file == INVALID_HANDLE_VALUE) {
            temporary.clear();
            return systemMessage(ERROR_FILE_EXISTS);
        }
        std::string reason;
        while (!bytes.empty() && reason.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
                reason = lastError();
            else
                bytes.remove_prefix(written);
        }
        if (reason.empty() && !FlushFileBuffers(file)) reason = lastError();
        if (!CloseHandle(file) && reason.empty()) reason = lastError();
        return reason;
    }

    std::string stage() { return {}; }

    std::string replace(bool keepOld) {
        if (!targetExisted) {
            if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return lastError();
            temporary.clear();
            created = keepOld;
            return {};
        }
        // Always with a backup name: when the final move fails, ReplaceFileW
        // may leave the old file under it, and it must come back.
        const std::wstring backup = freshName();
        if (!ReplaceFileW(target.c_str(), temporary.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
            const DWORD code = GetLastError();
            if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
                MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            return systemMessage(code);
        }
        temporary.clear();
        kept = backup;
        if (!keepOld) return finish();
        return {};
    }

    std::string restore() {
        if (created) {
            created = false;
            if (!DeleteFileW(target.c_str())) return lastError();
        }
        if (!kept.empty()) {
            if (!MoveFileExW(kept.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return lastError() + " (the old file is kept as " + narrow(kept) + ")";
            kept.clear();
        }
        return {};
    }

    std::string finish() {
        created = false;
        if (!kept.empty()) DeleteFileW(kept.c_str());
        kept.clear();
        return {};
    }
};

#else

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

}  // namespace

struct PreparedFile::Platform {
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
    ~Platform() {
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
        if (::faccessat(folder, leaf.c_str(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES || errno == EPERM ? ReadOnlyTarget : reasonFor(errno);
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

    std::string prepare(const std::string& path, std::string_view bytes, std::string& targetPath) {
        if (std::string reason = checkTarget(path, targetPath); !reason.empty()) return reason;
        removeLeftovers(folder);
        if (std::string reason = createTemporary(); !reason.empty()) return reason;
        if (targetExisted)
            if (std::string reason = keepMetadata(file); !reason.empty()) return reason;
        if (std::string reason = writeAll(file, bytes); !reason.empty()) return reason;
        if (::fsync(file) != 0) return reasonFor(errno);
        return {};
    }

    std::string stage() {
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

    std::string replace(bool keepOld) {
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

    std::string restore() {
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

    std::string finish() {
        created = false;
        if (!kept.empty()) ::unlinkat(folder, kept.c_str(), 0);
        kept.clear();
        if (old >= 0) ::close(std::exchange(old, -1));
        // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
        if (::fsync(folder) != 0 && errno != EINVAL) return reasonFor(errno);
        return {};
    }
};

#endif

PreparedFile::PreparedFile(const std::string& path, std::string_view bytes, SaveMethods methods)
    : platform_(std::make_unique<Platform>()) {
#ifdef _WIN32
    (void)methods;  // Windows has one way of doing each step
#else
    platform_->methods = methods;
#endif
    try {
        error_ = platform_->prepare(path, bytes, targetPath_);
    } catch (const std::exception& failure) {
        error_ = failure.what();
    }
}

PreparedFile::~PreparedFile() = default;

std::string PreparedFile::stage() { return platform_->stage(); }

std::string PreparedFile::replace(bool keepOld) { return platform_->replace(keepOld); }

std::string PreparedFile::restore() { return platform_->restore(); }

std::string PreparedFile::finish() { return platform_->finish(); }

std::string writeWholeFile(const std::string& path, std::string_view bytes, SaveMethods methods) {
    PreparedFile file(path, bytes, methods);
    if (!file.error().empty()) return file.error();
    if (std::string reason = file.stage(); !reason.empty()) return reason;
    if (std::string reason = file.replace(false); !reason.empty()) return reason;
    return file.finish();
}

}  // namespace files
