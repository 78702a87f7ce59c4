// The pair lock on POSIX systems: flock on the lock file, tried without
// blocking until the patience runs out, so a writer that never finishes
// cannot hang this one.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "files/PairLock.h"

namespace files {

struct PairLock::Held {
    int descriptor = -1;
    ~Held() {
        if (descriptor >= 0) ::close(descriptor);  // closing drops the lock
    }
};

PairLock::PairLock(const std::string& levelPath, std::chrono::milliseconds patience) : held_(std::make_unique<Held>()) {
    const std::string lockPath = pairLockPathFor(levelPath);
    held_->descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (held_->descriptor < 0) {
        error_ = std::strerror(errno);  // the folder is no place to save in either
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(held_->descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = std::strerror(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = "Another program is still saving this level pair (" + lockPath + ")";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PairLock::~PairLock() = default;

}  // namespace files
