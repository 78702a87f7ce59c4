// The pair lock on Windows: LockFileEx on the lock file, tried without
// blocking until the patience runs out.

#include <windows.h>

#include <thread>

#include "files/NativePath.h"
#include "files/PairLock.h"

namespace files {

// The PairLock destructor is defaulted, so this destructor, run through held_, is what frees the
// lock.
struct PairLock::Held {
    HANDLE file = INVALID_HANDLE_VALUE;
    ~Held() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);  // closing drops the lock
    }
};

PairLock::PairLock(const std::string& levelPath, std::chrono::milliseconds patience) : held_(std::make_unique<Held>()) {
    const std::string lockPath = pairLockPathFor(levelPath);
    // OPEN_ALWAYS makes the lock file on first use and opens it afterwards. The share flags let
    // every writer open it, so writers of one pair only meet at LockFileEx.
    held_->file = CreateFileW(nativePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (held_->file == INVALID_HANDLE_VALUE) {
        error_ = "Cannot create the lock file " + lockPath + " (error " + std::to_string(GetLastError()) + ")";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    OVERLAPPED whole{};
    while (
        !LockFileEx(held_->file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        // Any other error ends the wait at once and reports its code.
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            error_ = "Cannot lock " + lockPath + " (error " + std::to_string(GetLastError()) + ")";
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = "Another program is still saving this level pair (" + lockPath + ")";
            return;
        }
        // Tries every 10 ms, so the default 10000 ms of patience allows about a thousand tries.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Each try gets a fresh, zeroed OVERLAPPED, so every try starts its range at offset 0.
        whole = OVERLAPPED{};
    }
}

PairLock::~PairLock() = default;

}  // namespace files
