#pragma once

// A private scratch folder per test, and small helpers to look at what a
// save left on disk.

#include "AsNobody.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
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

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp: a test run again as nobody must not meet root's folder.
        std::string name = (fs::temp_directory_path() / "rmg-level-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The writer's temporary files in `where`: there must be none after a save.
    static std::vector<std::string> temporaries(const fs::path& where) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where))
            if (entry.path().filename().string().starts_with(".rmg-")) names.push_back(entry.path().filename());
        return names;
    }

    fs::path folder;
};

// Root may write a read-only file, so a test of one runs itself again as
// nobody and passes when that run passes; as any other user it just runs.
inline void rerunThisTestAs(const std::vector<std::string>& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = asNobodyShellPrefix(prefix) + fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=" + test->test_suite_name() + "." + test->name() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

#define RUN_AS_NOBODY_WHEN_ROOT()                                                                     \
    if (::geteuid() == 0) {                                                                           \
        const auto prefix = asNobodyPrefix();                                                         \
        if (!prefix) GTEST_SKIP() << "root writes any file, and neither setpriv nor runuser is here"; \
        rerunThisTestAs(*prefix);                                                                     \
        return;                                                                                       \
    }
