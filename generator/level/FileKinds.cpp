/*
 * Turns a path's file type into the reason text given when it is not a regular file and, on POSIX,
 * maps a stat mode onto that file type.
 */
#include "level/FileKinds.h"

#include <system_error>

namespace files {

std::string notARegularFile(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            // Uses the generic system wording for a directory; every other type gets fixed text.
            return std::make_error_code(std::errc::is_a_directory).message();
        case file_type::fifo:
            return "Is a FIFO, not a regular file";
        case file_type::character:
            return "Is a character device, not a regular file";
        case file_type::block:
            return "Is a block device, not a regular file";
        case file_type::socket:
            return "Is a socket, not a regular file";
        default:
            return "Is not a regular file";
    }
}

#ifndef _WIN32
std::filesystem::file_type fileTypeOf(mode_t mode) {
    using std::filesystem::file_type;
    if (S_ISREG(mode)) return file_type::regular;
    if (S_ISDIR(mode)) return file_type::directory;
    if (S_ISFIFO(mode)) return file_type::fifo;
    if (S_ISCHR(mode)) return file_type::character;
    if (S_ISBLK(mode)) return file_type::block;
    if (S_ISSOCK(mode)) return file_type::socket;
    // A mode from stat never tests as a link because stat follows links, so only an lstat-style
    // mode reaches this case.
    if (S_ISLNK(mode)) return file_type::symlink;
    return file_type::unknown;
}
#endif

}  // namespace files
