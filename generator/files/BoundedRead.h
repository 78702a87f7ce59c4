#pragma once

// Reading a file that may be anything: a regular file, a FIFO, a device that
// never ends, or standard input. At most `limit` + 1 bytes are taken, so an
// endless source cannot hang or exhaust memory, and the one byte past the
// limit tells whether anything was left out.

#include <cstddef>
#include <string>

namespace files {

struct BoundedRead {
    std::string bytes;      // at most limit + 1 bytes
    bool heldMore = false;  // the source had more than `limit` bytes
    std::string error;      // empty when the read succeeded, else the reason

    [[nodiscard]] bool ok() const { return error.empty(); }
};

enum class Sources {
    Any,            // FIFOs and devices too
    FilesAndPipes,  // FIFOs too, as pipes reach a command-line tool; a device is refused unread
    RegularFiles,   // anything else is refused unread, opened if at all without waiting, so nothing can block
};

[[nodiscard]] BoundedRead readBounded(const std::string& path, std::size_t limit, Sources sources = Sources::Any);

// Reads standard input the same way; call it before anything else uses it.
[[nodiscard]] BoundedRead readBoundedStandardInput(std::size_t limit);

}  // namespace files
