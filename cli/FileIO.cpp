#include "FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace cli {

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        error = "is a directory";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readFileHead(const std::string& path, std::size_t limit, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        error = "is a directory";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code code;
    if (fs::is_directory(target, code)) return "is a directory";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, code)) return "folder " + folder.string() + " does not exist";

    std::string hiddenName(".");
    hiddenName += target.filename().string();
    hiddenName += ".XXXXXX";
    std::string temporary = (folder / hiddenName).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return std::strerror(errno);

    std::string reason;
    std::size_t written = 0;
    while (written < bytes.size() && reason.empty()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR) reason = std::strerror(errno);
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    if (reason.empty() && ::fsync(descriptor) != 0) reason = std::strerror(errno);
    if (::close(descriptor) != 0 && reason.empty()) reason = std::strerror(errno);
    // mkstemp creates the file 0600; a level file is an ordinary user file.
    if (reason.empty()) fs::permissions(temporary, fs::perms(0644), code);
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) reason = std::strerror(errno);
    if (!reason.empty()) std::remove(temporary.c_str());
    return reason;
}

}  // namespace cli
