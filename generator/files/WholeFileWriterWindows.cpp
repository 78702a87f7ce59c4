// The whole-file writer's steps on Windows. Windows has no unnamed files and
// no folder sync: the temporary is named, written through and flushed;
// ReplaceFileW keeps the replaced file's attributes and security and leaves
// the old file under a backup name, which is how a pair puts its first file
// back.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "files/FileKinds.h"
#include "files/PlatformFile.h"
#include "files/TemporaryNames.h"

namespace files {

namespace {

// Two passes: the first call only measures the UTF-16 length, and the second fills a string of
// exactly that size. A failed conversion measures 0 and yields an empty string.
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

// The system's text is cut of trailing line breaks and full stops so it can be joined into a
// longer reason; a code with no text becomes "Error " and its number.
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

// An id that cannot be opened counts as gone only when it is invalid; access denied means the
// process still runs. An opened process whose handle is already signalled has exited.
bool processIsGone(std::uint64_t id) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool gone = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return gone;
}

void removeLeftovers(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    // Only names that begin with the prefix are listed, and writerOf still checks the rest of each
    // name.
    const HANDLE search = FindFirstFileW((folder + L"\\" + widen(std::string(TemporaryPrefix)) + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::optional<std::uint64_t> writer = writerOf(narrow(entry.cFileName));
        if (writer && *writer != GetCurrentProcessId() && processIsGone(*writer))
            DeleteFileW((folder + L"\\" + entry.cFileName).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

struct WindowsFile final : PlatformFile {
    std::wstring target;
    std::wstring folder;
    std::wstring temporary;  // our new content while it is not in place
    std::wstring kept;       // the old file while it may have to come back
    bool targetExisted = false;
    bool created = false;

    // A kept old file is never removed here: it is only still kept when it
    // could not be put back, and then it is the user's only copy.
    ~WindowsFile() override {
        // Cleared once the temporary has been moved or swapped into place, so only a temporary
        // that never reached the target is deleted.
        if (!temporary.empty()) DeleteFileW(temporary.c_str());
    }

    std::wstring freshName() const { return folder + L"\\" + widen(temporaryName(GetCurrentProcessId())); }

    std::string checkTarget(const std::string& path) {
        const std::wstring given = widen(path);
        // Opened only to read attributes, with every kind of sharing, so the file is not disturbed
        // if it is open elsewhere. Backup semantics let a folder open too, so that it can be
        // refused below as a directory.
        const HANDLE existing =
            CreateFileW(given.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (existing == INVALID_HANDLE_VALUE) {
            // A target that does not exist yet is kept as given, unresolved.
            if (GetLastError() != ERROR_FILE_NOT_FOUND) return lastError();
            target = given;
            return {};
        }
        targetExisted = true;
        const DWORD type = GetFileType(existing);
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = GetFileInformationByHandle(existing, &information) != 0;
        // 32768 wide characters is the longest path the system takes; a length that reaches the
        // buffer's size means the path did not fit.
        std::wstring final(32768, L'\0');
        const DWORD length = GetFinalPathNameByHandleW(existing, final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        CloseHandle(existing);
        // Anything that is not a disk file, such as a console or a pipe, is refused as a character
        // device.
        if (type != FILE_TYPE_DISK) return notARegularFile(std::filesystem::file_type::character);
        if (!known || length == 0 || length >= final.size()) return lastError();
        if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return notARegularFile(std::filesystem::file_type::directory);
        if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return std::string(ReadOnlyTarget);
        final.resize(length);
        target = final;  // a symbolic link's target
        return {};
    }

    std::string prepare(const std::string& path, std::string_view bytes, std::string& targetPath) override {
        if (std::string reason = checkTarget(path); !reason.empty()) return reason;
        targetPath = narrow(target);
        // The folder is everything before the last separator of either kind; a path that ends in a
        // separator names a folder.
        const std::size_t slash = target.find_last_of(L"\\/");
        folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
        if (slash + 1 == target.size()) return notARegularFile(std::filesystem::file_type::directory);
        removeLeftovers(folder);

        HANDLE file = INVALID_HANDLE_VALUE;
        // CREATE_NEW fails on a name that is taken, so a clash only costs another attempt. Any
        // other failure ends the loop at once, and NameAttempts clashes end as "file exists".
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
            // WriteFile takes a 32-bit count, so the bytes go in pieces of at most 1 GiB: 2.5 GiB
            // is written as 1, 1 and 0.5 GiB. A short write loops for the rest.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
                reason = lastError();
            else
                bytes.remove_prefix(written);
        }
        // Flushed and closed before any rename, so the new content is on disk before it takes the
        // target's name. A close error is reported only when nothing failed earlier.
        if (reason.empty() && !FlushFileBuffers(file)) reason = lastError();
        if (!CloseHandle(file) && reason.empty()) reason = lastError();
        return reason;
    }

    // The temporary has had its name since prepare, so there is nothing to make ready.
    std::string stage() override { return {}; }

    std::string replace(bool keepOld) override {
        if (!targetExisted) {
            // Without MOVEFILE_REPLACE_EXISTING this fails if a file has appeared at the target
            // meanwhile. `created` records, for restore, that the new file is ours to delete.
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
            // With this code the replacement could not take the target's name, but the old file
            // already sits under the backup name, so it is moved back before the failure is
            // reported.
            if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
                MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            return systemMessage(code);
        }
        temporary.clear();
        kept = backup;
        // A plain replace drops the backup at once; replace(true) keeps it for restore or finish.
        if (!keepOld) return finish();
        return {};
    }

    std::string restore() override {
        if (created) {
            created = false;
            if (!DeleteFileW(target.c_str())) return lastError();
        }
        if (!kept.empty()) {
            // One move over the target brings back the old content and removes the new. If the
            // move fails, the reason says where the old file still is.
            if (!MoveFileExW(kept.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return lastError() + " (the old file is kept as " + narrow(kept) + ")";
            kept.clear();
        }
        return {};
    }

    std::string finish() override {
        created = false;
        // A backup that cannot be deleted is forgotten here. Its name carries this process's id,
        // so a later save in the folder removes it once this process has exited.
        if (!kept.empty()) DeleteFileW(kept.c_str());
        kept.clear();
        return {};
    }
};

}  // namespace

// Windows has one way of doing each step.
std::unique_ptr<PlatformFile> platformFile(SaveMethods) { return std::make_unique<WindowsFile>(); }

}  // namespace files
