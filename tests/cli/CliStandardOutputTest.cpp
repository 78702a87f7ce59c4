// Standard output on a full disk: every command that prints says it could
// not, on standard error, and fails instead of ending 0.

#include <functional>

#include "CaseName.h"
#include "ToolRunner.h"

namespace {

struct PrintingCommand {
    const char* name;
    std::function<std::string(const fs::path& folder)> arguments;
};

class FullStandardOutput : public CliTest, public ::testing::WithParamInterface<PrintingCommand> {};

TEST_P(FullStandardOutput, FailsTheRun) {
    const std::string clean = std::string(EXAMPLES_DIR) + "/archipelago.txt";
    ASSERT_EQ(runTool(clean + " -s 1 -o " + (folder / "L.DAT").string()).exitCode, 0);

    const ToolRun run = runTool(GetParam().arguments(folder) + " >/dev/full");

    EXPECT_EQ(run.exitCode, 2) << run.err;
    // The reason is the system's when the last write failed; a stream that
    // flushed by itself, as --version does, keeps only that it failed.
    EXPECT_NE(run.err.find("quenlor-rmg-cli: cannot write standard output: "), std::string::npos) << run.err;
}

std::string archipelago() { return std::string(EXAMPLES_DIR) + "/archipelago.txt"; }

INSTANTIATE_TEST_SUITE_P(
    Commands, FullStandardOutput,
    ::testing::Values(
        PrintingCommand{"Generate", [](const fs::path&) { return archipelago() + " -s 1"; }},
        PrintingCommand{"GenerateAsJson", [](const fs::path&) { return archipelago() + " -s 1 --json"; }},
        PrintingCommand{"Check", [](const fs::path&) { return "--check --json " + archipelago(); }},
        PrintingCommand{"Seeds", [](const fs::path&) { return archipelago() + " --seeds 1-3"; }},
        PrintingCommand{"SeedsAsJson", [](const fs::path&) { return archipelago() + " --seeds 1-3 --json"; }},
        PrintingCommand{"Level", [](const fs::path& folder) { return "--level " + (folder / "L.DAT").string(); }},
        PrintingCommand{"LevelAsJson",
                        [](const fs::path& folder) { return "--level " + (folder / "L.DAT").string() + " --json"; }},
        PrintingCommand{"Help", [](const fs::path&) { return std::string("--help"); }},
        PrintingCommand{"Version", [](const fs::path&) { return std::string("--version"); }}),
    CaseName{});

}  // namespace
