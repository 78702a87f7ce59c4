#pragma once

// Files a test prepares and looks at: whole files in and out, modes, the
// writer's leftover temporaries, and a process id that is surely free.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline struct stat statOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

inline mode_t modeOf(const fs::path& path) { return statOf(path).st_mode & 07777; }

// The writer's temporary files in `where`: there must be none after a save.
inline std::vector<std::string> temporaries(const fs::path& where) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where))
        if (entry.path().filename().string().starts_with(".rmg-")) names.push_back(entry.path().filename());
    return names;
}

// The old pair a save replaces: "old level" with mode 0600 beside "old
// header" with mode 0640, modes a save must keep.
inline void writeOldPair(const fs::path& level, const fs::path& header) {
    writeFile(level, "old level");
    writeFile(header, "old header");
    fs::permissions(level, fs::perms(0600));
    fs::permissions(header, fs::perms(0640));
}

// The id of a process that has ended, as a killed writer's is.
inline pid_t finishedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
