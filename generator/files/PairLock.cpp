#include "files/PairLock.h"

namespace files {

namespace {

// The longest file name the systems we run on take, in bytes (UTF-16 units on Windows).
constexpr std::size_t NameLimit = 255;
constexpr std::string_view LockSuffix = ".lock";

}  // namespace

std::string pairLockPathFor(const std::string& levelPath) {
    const std::size_t slash = levelPath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = levelPath.substr(nameStart);
    // A level whose name is already as long as a name may be still gets a
    // lock: its name is cut, at a character's start, to leave room. Two
    // such levels may then share a lock, which only makes them take turns.
    std::size_t room = NameLimit - 1 - LockSuffix.size();
    if (name.size() > room) {
        while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80) --room;
        name.resize(room);
    }
    return levelPath.substr(0, nameStart) + "." + name + std::string(LockSuffix);
}

}  // namespace files
