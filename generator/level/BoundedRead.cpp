#include "BoundedRead.h"

#include "FileKinds.h"
#include "NativePath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

namespace files {

namespace {

namespace fs = std::filesystem;

std::string reasonFor(int error) { return error != 0 ? std::strerror(error) : "Read error"; }

// Why a path that exists cannot be read, or empty when it can.
std::string refusal(fs::file_type type, Sources sources) {
    if (type == fs::file_type::regular) return {};
    if (type == fs::file_type::directory || sources == Sources::RegularFiles) return notARegularFile(type);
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
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openForReading(native), &std::fclose);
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
