#pragma once

// Runs quenlor-rmg-cli as a user would and gives each test a scratch folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "ScratchFiles.h"

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `before` goes in front of the tool on the shell line: a pipe feeding it, a
// umask, or the words that run it as another user.
inline ToolRun runTool(const std::string& arguments, const std::string& before = "") {
    const fs::path errors = fs::temp_directory_path() / ("rmg-cli-stderr-" + std::to_string(::getpid()));
    const std::string command = before + std::string(CLI_PATH) + " " + arguments + " 2>" + errors.string();
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readFile(errors);
    fs::remove(errors);
    return run;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in their names; one folder each all the same.
        std::string name = "rmg-cli-" + std::string(test->test_suite_name()) + "-" + std::string(test->name());
        std::replace(name.begin(), name.end(), '/', '-');
        folder = fs::temp_directory_path() / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string script(const std::string& name, const std::string& text) {
        writeFile(folder / name, text);
        return (folder / name).string();
    }

    fs::path folder;
};
