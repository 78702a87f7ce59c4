#pragma once

// A private scratch folder per test, and small helpers to look at what a
// save left on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AsNobody.h"
#include "ScratchFiles.h"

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

    fs::path folder;
};

// Root may write a read-only file, so a test of one runs itself again as
// nobody and passes when that run passes; as any other user it just runs.
inline std::string thisProgram() { return fs::read_symlink("/proc/self/exe").string(); }

inline void rerunThisTestAs(const std::vector<std::string>& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = asNobodyShellPrefix(prefix) + thisProgram() +
                                " --gtest_filter=" + test->test_suite_name() + "." + test->name() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

#define RUN_AS_NOBODY_WHEN_ROOT()                                                                  \
    if (::geteuid() == 0) {                                                                        \
        const auto prefix = asNobodyPrefix(thisProgram());                                         \
        if (!prefix) GTEST_SKIP() << "root writes any file, and nobody cannot run this test here"; \
        rerunThisTestAs(*prefix);                                                                  \
        return;                                                                                    \
    }
