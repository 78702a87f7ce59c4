#include "files/BoundedRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/FileKinds.h"
#include "files/NativePath.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

namespace fs = std::filesystem;

std::string reasonFor(int error) { return error != 0 ? std::strerror(error) : "Read error"; }

// Why a path that exists cannot be read, or empty when it can.
std::string refusal(fs::file_type type, Sources sources) {
    if (type == fs::file_type::regular) return {};
    if (type == fs::file_type::directory || sources == Sources::RegularFiles) return notARegularFile(type);
    const bool device = type == fs::file_type::character || type == fs::file_type::block;
    if (device && sources == Sources::FilesAndPipes) return notARegularFile(type);
    return {};
}

// Unbuffered, so that not one byte more than asked for leaves the source:
// a pipe's writer keeps what was not read.
BoundedRead readFrom(std::FILE* source, std::size_t limit) {
    BoundedRead read;
    std::setvbuf(source, nullptr, _IONBF, 0);
    read.bytes.resize(limit + 1);
    errno = 0;
    const std::size_t got = std::fread(read.bytes.data(), 1, read.bytes.size(), source);
    if (std::ferror(source)) {
        read.error = reasonFor(errno);
        read.bytes.clear();
        return read;
    }
    read.bytes.resize(got);
    read.heldMore = got > limit;
    return read;
}

std::FILE* openForReading(const fs::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// A regular file only, decided on what was opened rather than on a look at
// the name before: a FIFO renamed into the file's place in between is opened
// without waiting for a writer, seen for what it is and refused.
std::FILE* openRegularFile(const fs::path& path, [[maybe_unused]] std::string& refused) {
#ifdef _WIN32
    return openForReading(path);  // a named pipe cannot take a file's name here
#else
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat opened {};
    const int flags = ::fstat(descriptor, &opened) == 0 ? ::fcntl(descriptor, F_GETFL) : -1;
    if (flags >= 0 && !S_ISREG(opened.st_mode)) refused = notARegularFile(fileTypeOf(opened.st_mode));
    std::FILE* file = nullptr;
    if (flags >= 0 && refused.empty() && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0)
        file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
#endif
}

BoundedRead failed(std::string reason) {
    BoundedRead read;
    read.error = std::move(reason);
    return read;
}

}  // namespace

BoundedRead readBounded(const std::string& path, std::size_t limit, Sources sources) {
    try {
        const fs::path native = nativePath(path);
        std::error_code code;
        const fs::file_status status = fs::status(native, code);
        if (code) return failed(code.message());
        if (std::string why = refusal(status.type(), sources); !why.empty()) return failed(std::move(why));

        // Read-only: a failing close loses nothing, so its result is not looked at.
        std::string refused;
        errno = 0;
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            sources == Sources::RegularFiles ? openRegularFile(native, refused) : openForReading(native), &std::fclose);
        if (!refused.empty()) return failed(std::move(refused));
        if (!file) return failed(reasonFor(errno));
        return readFrom(file.get(), limit);
    } catch (const std::exception& error) {
        return failed(error.what());
    }
}

BoundedRead readBoundedStandardInput(std::size_t limit) {
    try {
        return readFrom(stdin, limit);
    } catch (const std::exception& error) {
        return failed(error.what());
    }
}

}  // namespace files
