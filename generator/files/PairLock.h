#pragma once

// Writers of one level pair take turns. Without it, two saves of the same
// pair (two tools, the tool and the window) can interleave their renames and
// leave one writer's level beside the other's header, both reporting
// success. The lock is an advisory lock (flock, LockFileEx) on a small file
// beside the level, ".LEVL0001.DAT.lock", which stays: removing it would let
// a third writer lock a new file while the second still holds the old one.
// The system drops the lock when its holder ends, however it ends.

#include <chrono>
#include <memory>
#include <string>

namespace files {

// How long a save waits for another writer of its pair to finish.
constexpr std::chrono::milliseconds PairLockPatience{10000};

class PairLock {
public:
    explicit PairLock(const std::string& levelPath, std::chrono::milliseconds patience = PairLockPatience);
    ~PairLock();
    PairLock(const PairLock&) = delete;
    PairLock& operator=(const PairLock&) = delete;

    // Empty when the lock is held, else why not.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct Held;  // this system's handle of the locked file
    std::unique_ptr<Held> held_;
    std::string error_;
};

// ".LEVL0001.DAT.lock" beside "LEVL0001.DAT".
[[nodiscard]] std::string pairLockPathFor(const std::string& levelPath);

}  // namespace files
