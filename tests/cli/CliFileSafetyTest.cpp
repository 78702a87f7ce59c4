// The tool on sources that never end and on targets it must not replace:
// every script read stops one byte past a script's length, a level or header
// that is no regular file is refused without waiting, every failure exits 2
// with the file and the reason, and a save that fails leaves both old files
// of the pair as they were.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "AsNobody.h"
#include "CaseName.h"
#include "ToolRunner.h"

namespace {

// A hung tool would hang the suite; `timeout` ends it with a failing exit code instead.
const std::string HangGuard = "timeout 60 ";
const std::string Slashes = "tr '\\0' / </dev/zero";  // an endless comment line

struct Feed {
    std::string before;  // what feeds the tool, on the shell line in front of it
    std::string script;  // the SCRIPT argument
};

struct EndlessSource {
    const char* name;
    std::function<Feed(const fs::path& folder)> feed;
};

class EndlessSources : public CliTest, public ::testing::WithParamInterface<EndlessSource> {};

TEST_P(EndlessSources, EndAfterTheFirst10000Bytes) {
    const Feed feed = GetParam().feed(folder);
    const ToolRun run = runTool(feed.script + " --json -s 1", feed.before + HangGuard);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << run.err;
    EXPECT_NE(run.out.find("\"result\""), std::string::npos);
    EXPECT_NE(run.err.find("longer than 10000 bytes"), std::string::npos) << run.err;
}

// The FIFO's writer runs in the background under its own guard, with its
// output away from the test's pipe, so a tool that never opened the FIFO
// cannot leave the test waiting for it.
Feed fifoFedBySlashes(const fs::path& folder) {
    const fs::path fifo = folder / "fifo";
    ::mkfifo(fifo.c_str(), 0600);
    return {HangGuard + "sh -c \"" + Slashes + " >" + fifo.string() + "\" >/dev/null 2>&1 & ", fifo.string()};
}

INSTANTIATE_TEST_SUITE_P(Sources, EndlessSources,
                         ::testing::Values(EndlessSource{"FifoFedBySlashes", fifoFedBySlashes},
                                           EndlessSource{"StandardInputFedBySlashes",
                                                         [](const fs::path&) {
                                                             return Feed{Slashes + " | ", "-"};
                                                         }}),
                         CaseName{});

// The FIFO row runs in the test's folder.
class CliFileSafety : public CliTest {
protected:
    fs::path level() const { return folder / "LEVL0001.DAT"; }
    fs::path header() const { return folder / "LEVL0001.hdr"; }
    ToolRun save(const std::string& before = "") { return runTool("-s 1 -o " + level().string(), before + HangGuard); }
};

TEST_F(CliFileSafety, UnreadableDeviceExitsTwoWithTheReason) {
    const ToolRun run = runTool("/proc/self/mem");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read script /proc/self/mem: Input/output error"), std::string::npos) << run.err;
}

// A FIFO nobody writes to would block a plain open for ever; a device would
// be read as a level. Both are refused at once, with the file named.
TEST_F(CliFileSafety, LevelInputsThatAreNoFilesAreRefusedWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string refused;  // "level PATH" or "header PATH"
        const char* reason;
    };
    const std::vector<Case> cases{
        {"HeaderIsAFifo", [&] { ::mkfifo(header().c_str(), 0644); }, "header " + header().string(),
         "Is a FIFO, not a regular file"},
        {"LevelIsAFifo", [&] { ::mkfifo(level().c_str(), 0644); }, "level " + level().string(),
         "Is a FIFO, not a regular file"},
        {"HeaderLinksToADevice", [&] { fs::create_symlink("/dev/zero", header()); }, "header " + header().string(),
         "Is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        fs::remove(level());
        fs::remove(header());
        if (c.refused.rfind("header", 0) == 0) {
            ASSERT_EQ(save().exitCode, 0);  // a real level beside the header that is none
            fs::remove(header());
        }
        c.make();

        const ToolRun run = runTool("--level " + level().string(), HangGuard);

        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find("cannot read " + c.refused + ": " + c.reason), std::string::npos)
            << c.name << ": " << run.err;
    }
}

struct BrokenTarget {
    const char* name;
    bool isHeader;
    std::function<void(const fs::path& path)> make;
    const char* reason;
};

class BrokenTargets : public CliFileSafety, public ::testing::WithParamInterface<BrokenTarget> {};

// Refused with the reason before either file is replaced, and never opened:
// a FIFO would block the tool, a link to its own output would swallow the level.
TEST_P(BrokenTargets, LeaveThePairAsItWas) {
    const BrokenTarget& broken = GetParam();
    const fs::path path = broken.isHeader ? header() : level();
    const fs::path other = broken.isHeader ? level() : header();
    writeFile(other, "old other");
    broken.make(path);
    const auto type = fs::symlink_status(path).type();

    const ToolRun run = save();

    EXPECT_EQ(run.exitCode, 2);
    const std::string expected =
        std::string("cannot write ") + (broken.isHeader ? "header " : "level ") + path.string() + ": " + broken.reason;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_EQ(readFile(other), "old other");
    EXPECT_TRUE(temporaries(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BrokenTargets,
    ::testing::Values(BrokenTarget{"HeaderIsAFolder", true, [](const fs::path& path) { fs::create_directory(path); },
                                   "Is a directory"},
                      BrokenTarget{"HeaderIsAFifo", true, [](const fs::path& path) { ::mkfifo(path.c_str(), 0644); },
                                   "Is a FIFO, not a regular file"},
                      BrokenTarget{"HeaderLinksToADevice", true,
                                   [](const fs::path& path) { fs::create_symlink("/dev/null", path); },
                                   "Is a character device, not a regular file"},
                      BrokenTarget{"LevelIsAFolder", false, [](const fs::path& path) { fs::create_directory(path); },
                                   "Is a directory"},
                      BrokenTarget{"LevelIsAFifo", false, [](const fs::path& path) { ::mkfifo(path.c_str(), 0644); },
                                   "Is a FIFO, not a regular file"},
                      // The tool's standard output is the test's pipe.
                      BrokenTarget{"LevelLinksToTheToolsOutput", false,
                                   [](const fs::path& path) { fs::create_symlink("/proc/self/fd/1", path); },
                                   "Is a FIFO, not a regular file"}),
    CaseName{});

TEST_F(CliFileSafety, ReplacedFilesKeepTheirModes) {
    writeOldPair(level(), header());
    ASSERT_EQ(save("umask 022; ").exitCode, 0);
    EXPECT_EQ(modeOf(level()), 0600u);
    EXPECT_EQ(modeOf(header()), 0640u);
    EXPECT_EQ(fs::file_size(level()), 192137u);
}

TEST_F(CliFileSafety, NewFilesFollowTheUmask) {
    struct Case {
        const char* umask;
        mode_t mode;
    };
    for (const Case& c : {Case{"077", 0600}, Case{"027", 0640}, Case{"022", 0644}}) {
        fs::remove(level());
        fs::remove(header());
        ASSERT_EQ(save(std::string("umask ") + c.umask + "; ").exitCode, 0);
        EXPECT_EQ(modeOf(level()), c.mode) << c.umask;
        EXPECT_EQ(modeOf(header()), c.mode) << c.umask;
    }
}

// The link stays; the file it points to gets the level. The header goes
// beside the name the user gave.
TEST_F(CliFileSafety, LinkedLevelIsWrittenThrough) {
    fs::create_directory(folder / "real");
    writeFile(folder / "real" / "LEVL0009.DAT", "old level");
    fs::create_symlink("real/LEVL0009.DAT", level());
    ASSERT_EQ(save().exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(level()));
    EXPECT_EQ(fs::file_size(folder / "real" / "LEVL0009.DAT"), 192137u);
    EXPECT_EQ(fs::file_size(header()), 616u);
    EXPECT_TRUE(temporaries(folder / "real").empty());
}

TEST_F(CliFileSafety, LongestNameSaves) {
    const fs::path longLevel = folder / (std::string(251, 'L') + ".DAT");
    for (int run = 0; run < 2; ++run) {
        const ToolRun saved = runTool("-s 1 -o " + longLevel.string());
        EXPECT_EQ(saved.exitCode, 0) << saved.err;
    }
    EXPECT_EQ(fs::file_size(longLevel), 192137u);
    EXPECT_EQ(fs::file_size(folder / (std::string(251, 'L') + ".hdr")), 616u);
}

TEST_F(CliFileSafety, SaveRemovesTemporariesOfKilledSaves) {
    const std::string leftover = ".rmg-" + std::to_string(finishedProcess()) + "-aB3dE9";
    writeFile(folder / leftover, "half a level");
    writeOldPair(level(), header());
    ASSERT_EQ(save().exitCode, 0);
    EXPECT_TRUE(temporaries(folder).empty());
}

// Root writes any file; nobody may not, and the tool then refuses as the window does.
TEST_F(CliFileSafety, ReadOnlyFileOfThePairIsRefused) {
    const auto prefix = asNobodyPrefix(CLI_PATH);
    if (!prefix) GTEST_SKIP() << "root writes any file, and nobody cannot run the tool here";
    const auto [user, group] = nobodyIds();
    for (const bool headerLocked : {true, false}) {
        writeOldPair(level(), header());
        fs::permissions(headerLocked ? header() : level(), fs::perms(0444));
        if (::geteuid() == 0) {
            for (const fs::path& path : {folder, level(), header()}) ASSERT_EQ(::chown(path.c_str(), user, group), 0);
        }

        const ToolRun run = save(asNobodyShellPrefix(*prefix));

        EXPECT_EQ(run.exitCode, 2);
        const fs::path locked = headerLocked ? header() : level();
        EXPECT_NE(run.err.find(locked.string() + ": File is read-only"), std::string::npos) << run.err;
        EXPECT_EQ(readFile(level()), "old level");
        EXPECT_EQ(readFile(header()), "old header");
        fs::remove(level());
        fs::remove(header());
    }
}

}  // namespace
