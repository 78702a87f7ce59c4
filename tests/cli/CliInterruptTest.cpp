// Ctrl-C or SIGTERM during a seed test: the tool stops soon, still prints the
// summary of the runs it finished, and exits with 128 + the signal.

#include <fcntl.h>
#include <spawn.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ToolRunner.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

const std::string Archipelago = std::string(EXAMPLES_DIR) + "/archipelago.txt";

// The tool with default signal handling whatever this test inherited, its
// standard output into `out` and its standard error into `errors`.
pid_t startTool(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& errors = "/dev/null") {
    std::vector<char*> argv{const_cast<char*>(CLI_PATH)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, CLI_PATH, &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return failed ? -1 : pid;
}

// Whether the process has a handler of its own for `signal` yet (Linux).
bool catches(pid_t pid, int signal) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("SigCgt:");
    if (at == std::string::npos) return false;
    const unsigned long long caught = std::stoull(status.substr(at + 7, 24), nullptr, 16);
    return (caught >> (signal - 1)) & 1u;
}

// The exit status, or -1 when the tool had to be killed or died of a signal.
int waitForExit(pid_t pid, std::chrono::seconds patience) {
    int status = 0;
    for (auto waited = 0ms; waited < patience; waited += 10ms) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

struct StopCase {
    int signal;
    bool json;
    int exitCode;
};

class SeedTestStop : public CliTest, public ::testing::WithParamInterface<StopCase> {};

}  // namespace

TEST_P(SeedTestStop, PrintsTheSummarySoFarAndExitsWithTheSignal) {
    const StopCase& stop = GetParam();
    // A million runs: minutes of work, so the signal comes in the middle.
    std::vector<std::string> arguments{Archipelago, "--seeds", "1-1000000", "--jobs", "2"};
    if (stop.json) arguments.push_back("--json");
    const fs::path out = folder / "out.txt";
    const pid_t pid = startTool(arguments, out);
    ASSERT_GT(pid, 0);
    for (int tries = 0; tries < 1000 && !catches(pid, stop.signal); ++tries) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(catches(pid, stop.signal));
    std::this_thread::sleep_for(500ms);  // some runs done, most likely; none would do too
    kill(pid, stop.signal);
    ASSERT_EQ(waitForExit(pid, 60s), stop.exitCode);

    const std::string printed = readFile(out);
    if (stop.json) {
        const auto summary = nlohmann::json::parse(printed);
        EXPECT_EQ(summary["stopped"], true);
        EXPECT_LT(summary["runs"], 1000000);
        EXPECT_EQ(summary["runs"], summary["succeeded"]);
    } else {
        EXPECT_NE(printed.find("Stopped after "), std::string::npos) << printed;
        EXPECT_NE(printed.find("Succeeded : "), std::string::npos) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SeedTestStop,
                         ::testing::Values(StopCase{SIGINT, false, 130}, StopCase{SIGTERM, true, 143}),
                         [](const auto& test) { return test.param.signal == SIGINT ? "CtrlC" : "SigTerm"; });

// The report's folder was there when the test began and is gone when it ends:
// the summary still comes, the lost report is said on standard error, and
// the signal still decides the exit status.
TEST_F(CliTest, ReportLostDuringAStoppedSeedTestKeepsTheSummary) {
    fs::create_directory(folder / "reports");
    const fs::path report = folder / "reports" / "seeds.html";
    const fs::path out = folder / "out.txt";
    const fs::path errors = folder / "errors.txt";
    const pid_t pid =
        startTool({Archipelago, "--seeds", "1-1000000", "--jobs", "2", "--report", report.string()}, out, errors);
    ASSERT_GT(pid, 0);
    // The handler is set once the report has been checked, just before the runs start.
    for (int tries = 0; tries < 1000 && !catches(pid, SIGTERM); ++tries) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(catches(pid, SIGTERM));
    fs::remove_all(folder / "reports");
    kill(pid, SIGTERM);
    ASSERT_EQ(waitForExit(pid, 60s), 143);

    EXPECT_NE(readFile(out).find("Stopped after "), std::string::npos) << readFile(out);
    EXPECT_EQ(readFile(out).find("Report : "), std::string::npos);
    EXPECT_NE(readFile(errors).find("cannot write report " + report.string() + ": "), std::string::npos)
        << readFile(errors);
}
