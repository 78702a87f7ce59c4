// The tool on files a user should never have to worry about: odd scripts,
// unwritable or full destinations. Each gives a clear message or the normal
// behaviour, and nothing already on disk is lost.

#include <cstdlib>
#include <random>

#include "AsNobody.h"
#include "RunScript.h"
#include "ToolRunner.h"

namespace {

// Adds nothing to CliTest; the tests use its folder and runner.
class CliHostileFiles : public CliTest {};

// The message must name the path and say it is a directory.
TEST_F(CliHostileFiles, ScriptThatIsADirectoryNamesTheFile) {
    const ToolRun run = runTool(folder.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(folder.string()), std::string::npos);
    EXPECT_NE(run.err.find("directory"), std::string::npos);
}

TEST_F(CliHostileFiles, MissingScriptNamesFileAndReason) {
    const ToolRun run = runTool((folder / "nope.txt").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("nope.txt"), std::string::npos);
    EXPECT_NE(run.err.find("No such file"), std::string::npos);
}

// Root reads any file, so the tool runs as nobody there.
TEST_F(CliHostileFiles, UnreadableScript) {
    const auto prefix = asNobodyPrefix(CLI_PATH);
    if (!prefix) GTEST_SKIP() << "root reads any file, and nobody cannot run the tool here";
    const std::string path = script("locked.txt", "STATS=ON\r\n");
    // With every permission bit cleared, nobody cannot open the script. The OS reason must follow
    // the file name.
    fs::permissions(path, fs::perms::none);
    const ToolRun run = runTool(path, asNobodyShellPrefix(*prefix));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("locked.txt: Permission denied"), std::string::npos) << run.err;
}

// An empty script is no error.
TEST_F(CliHostileFiles, EmptyScriptRuns) { EXPECT_EQ(runTool(script("empty.txt", "")).exitCode, 0); }

TEST_F(CliHostileFiles, BinaryScriptEndsWithAResult) {
    // The fixed seed 7 makes the twenty 500-byte random scripts the same on every run. Each must
    // end with exit 0 or 1, a JSON result and a not-text warning.
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        std::string bytes(500, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        const ToolRun run = runTool(script("binary.bin", bytes) + " -s 3 --json");
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode;
        EXPECT_NE(run.out.find("\"result\""), std::string::npos);
        EXPECT_NE(run.err.find("is not text: "), std::string::npos) << run.err;
    }
}

TEST_F(CliHostileFiles, TenMegabyteScriptIsCutWithAWarning) {
    std::string text = "PLAYERS=3\r\n";
    // The script is 10 MiB of slashes after the 11-byte first line.
    text += std::string(10 * 1024 * 1024, '/');
    const ToolRun run = runTool(script("huge.txt", text) + " --json");
    EXPECT_NE(run.err.find("longer than 10000 bytes"), std::string::npos);
    // The cut leaves a second line of 9989 slashes: a comment.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"players\": 3"), std::string::npos);
}

// A lone CR ends a line, as the window's editor shows it.
TEST_F(CliHostileFiles, CarriageReturnsAloneEndLines) {
    const ToolRun run = runTool(script("cr.txt", "PLAYERS=2\rSPIRIT=lots\r") + " --json");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Error on Line 2 - SPIRIT=LOTS"), std::string::npos) << run.out;
}

// A small tmpfs stands in for a full disk or a read-only folder.
class CliScratchMount : public CliTest {
protected:
    // Skips rather than fails without root or when the mount fails. mounted is set only after
    // success, so TearDown unmounts only a real mount.
    void mount(const std::string& options) {
        if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
        mountPoint = folder / "mnt";
        fs::create_directories(mountPoint);
        const std::string command = "mount -t tmpfs -o " + options + " tmpfs " + mountPoint.string() + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted = true;
    }
    void remount(const std::string& options) {
        ASSERT_EQ(std::system(("mount -o remount," + options + " " + mountPoint.string()).c_str()), 0);
    }
    // Unmounts before the base TearDown runs.
    void TearDown() override {
        if (mounted) std::system(("umount " + mountPoint.string()).c_str());
        CliTest::TearDown();
    }
    fs::path mountPoint;
    bool mounted = false;
};

// The 256 KiB tmpfs already holds the 192137-byte old level, so a second full copy (384274 bytes
// in all) cannot fit. The old bytes must remain and no temporary may be left.
TEST_F(CliScratchMount, FullDiskKeepsTheOldLevel) {
    mount("size=256k");
    const fs::path level = mountPoint / "LEVL0001.DAT";
    const std::string old(192137, 'o');
    writeFile(level, old);
    const ToolRun run = runTool("-s 1 -o " + level.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("LEVL0001.DAT"), std::string::npos);
    EXPECT_NE(run.err.find("No space left"), std::string::npos);
    EXPECT_EQ(readFile(level), old);
    EXPECT_TRUE(temporaries(mountPoint).empty());
}

// The old level is written while the mount is writable, then the remount makes any write into the
// folder fail.
TEST_F(CliScratchMount, ReadOnlyFolderKeepsTheOldLevel) {
    mount("size=1m");
    const fs::path level = mountPoint / "LEVL0002.DAT";
    writeFile(level, "old");
    remount("ro");
    const ToolRun run = runTool("-s 1 -o " + level.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Read-only file system"), std::string::npos);
    EXPECT_EQ(readFile(level), "old");
}

}  // namespace
