#include "FileKinds.h"

#include <system_error>

namespace files {

std::string notARegularFile(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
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

}  // namespace files
