// Saving the level pair: both files or neither. A header that cannot be
// replaced leaves the old level as it was, and a second rename that fails
// puts the first file back.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "SaveMethodCases.h"
#include "ScratchFolder.h"
#include "files/LevelPairWriter.h"

namespace {

// The sizes the level pair check accepts, filled with distinct letters so that a swapped or
// mixed-up file shows in the comparisons.
const std::string NewLevel(192137, 'N');
const std::string NewHeader(616, 'n');

// Parameterised over every SaveMethodCase, so each TEST_P runs once per save method.
class LevelPairWriter : public ScratchFolder, public ::testing::WithParamInterface<SaveMethodCase> {
protected:
    fs::path level() const { return folder / "LEVL0001.DAT"; }
    fs::path header() const { return folder / "LEVL0001.hdr"; }

    files::SaveError save() {
        return files::writeLevelPair(level().string(), NewLevel, header().string(), NewHeader, GetParam().methods);
    }
};

// Each file keeps its own mode, so the level and the header are checked against different modes,
// and no temporary may remain in the folder.
TEST_P(LevelPairWriter, ReplacesBothKeepingTheirModes) {
    writeOldPair(level(), header());
    EXPECT_FALSE(save().failed());
    EXPECT_EQ(readFile(level()), NewLevel);
    EXPECT_EQ(readFile(header()), NewHeader);
    EXPECT_EQ(modeOf(level()), 0600u);
    EXPECT_EQ(modeOf(header()), 0640u);
    EXPECT_TRUE(temporaries(folder).empty());
}

// Neither file exists beforehand, so the writer must create both.
TEST_P(LevelPairWriter, CreatesANewPair) {
    EXPECT_FALSE(save().failed());
    EXPECT_EQ(readFile(level()), NewLevel);
    EXPECT_EQ(readFile(header()), NewHeader);
    EXPECT_TRUE(temporaries(folder).empty());
}

struct BrokenHeader {
    const char* name;
    std::function<void(const fs::path& header, const fs::path& level)> make;
    const char* reason;
};

// Every broken header is tried with every save method, both with an old level present and with
// none.
class UnreplaceableHeaders : public ScratchFolder,
                             public ::testing::WithParamInterface<std::tuple<BrokenHeader, SaveMethodCase, bool>> {};

// Checked before the level is touched: an old level stays as it was, a
// missing one stays missing, and the reason names the header.
TEST_P(UnreplaceableHeaders, LeaveTheLevelAsItWas) {
    const auto& [broken, method, levelExists] = GetParam();
    const fs::path level = folder / "LEVL0001.DAT";
    const fs::path header = folder / "LEVL0001.hdr";
    if (levelExists) writeFile(level, "old level");
    broken.make(header, level);
    struct stat before {};
    // The inode is recorded to show later that the level was not replaced by a rename, even with
    // identical content.
    if (levelExists) before = statOf(level);

    const files::SaveError error =
        files::writeLevelPair(level.string(), NewLevel, header.string(), NewHeader, method.methods);

    // The error must name the header's path, not the level's.
    EXPECT_EQ(error.path, header.string());
    EXPECT_NE(error.reason.find(broken.reason), std::string::npos) << error.reason;
    EXPECT_EQ(fs::exists(level), levelExists);
    if (levelExists) {
        EXPECT_EQ(readFile(level), "old level");
        EXPECT_EQ(statOf(level).st_ino, before.st_ino);
    }
    EXPECT_TRUE(temporaries(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, UnreplaceableHeaders,
    ::testing::Combine(
        ::testing::Values(
            BrokenHeader{"Folder", [](const fs::path& header, const fs::path&) { fs::create_directory(header); },
                         "Is a directory"},
            BrokenHeader{"Fifo", [](const fs::path& header, const fs::path&) { ::mkfifo(header.c_str(), 0644); },
                         "Is a FIFO, not a regular file"},
            BrokenHeader{"LinkToADevice",
                         [](const fs::path& header, const fs::path&) { fs::create_symlink("/dev/null", header); },
                         "Is a character device, not a regular file"},
            BrokenHeader{
                "LinkToTheLevel",
                [](const fs::path& header, const fs::path& level) { fs::create_symlink(level.filename(), header); },
                "Is the level file itself"}),
        ::testing::ValuesIn(AllSaveMethods), ::testing::Bool()),
    [](const auto& row) {
        // Case names read like Fifo_<method>_OldLevel or Fifo_<method>_NoLevel.
        return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name +
               (std::get<2>(row.param) ? "_OldLevel" : "_NoLevel");
    });

TEST_P(LevelPairWriter, UnreplaceableLevelLeavesTheHeader) {
    writeFile(header(), "old header");
    fs::create_directory(level());
    const files::SaveError error = save();
    // A level that cannot be replaced must leave the old header untouched as well.
    EXPECT_EQ(error.path, level().string());
    EXPECT_EQ(error.reason, "Is a directory");
    EXPECT_EQ(readFile(header()), "old header");
    EXPECT_TRUE(temporaries(folder).empty());
}

// The case both programs got wrong: a read-only header beside a level that
// may be written.
TEST_P(LevelPairWriter, ReadOnlyHeaderLeavesTheLevel) {
    // Mode 0444 alone would not stop a process running as root from writing.
    RUN_AS_NOBODY_WHEN_ROOT();
    writeOldPair(level(), header());
    fs::permissions(header(), fs::perms(0444));
    const files::SaveError error = save();
    EXPECT_EQ(error.path, header().string());
    EXPECT_EQ(error.reason, "File is read-only");
    EXPECT_EQ(readFile(level()), "old level");
    EXPECT_EQ(readFile(header()), "old header");
    EXPECT_TRUE(temporaries(folder).empty());
}

// Both targets passed their checks, then the header turned into a folder
// with files in it, so its rename fails after the level's has been done.
TEST_P(LevelPairWriter, FailedSecondRenamePutsTheLevelBack) {
    // Runs both with and without an old level; remove_all clears what the previous round left
    // behind.
    for (const bool levelExists : {true, false}) {
        fs::remove_all(level());
        fs::remove_all(header());
        if (levelExists) {
            writeFile(level(), "old level");
            fs::permissions(level(), fs::perms(0600));
        }
        struct stat before {};
        if (levelExists) before = statOf(level());
        files::SaveError error;
        {
            // The pair is prepared while both targets are still good, then the header is broken
            // before commit; the braces end the pair's lifetime before the folder is inspected.
            files::PreparedLevelPair pair(level().string(), NewLevel, header().string(), NewHeader, GetParam().methods);
            ASSERT_FALSE(pair.error().failed()) << pair.error().reason;
            fs::create_directory(header());
            writeFile(header() / "inside", "x");
            error = pair.commit();
        }

        EXPECT_EQ(error.path, header().string());
        EXPECT_FALSE(error.reason.empty());
        // The reason must not say the level could not be put back, so the undo of the first rename
        // has to succeed.
        EXPECT_EQ(error.reason.find("could not be put back"), std::string::npos) << error.reason;
        EXPECT_EQ(fs::exists(level()), levelExists);
        if (levelExists) {
            EXPECT_EQ(readFile(level()), "old level");
            EXPECT_EQ(modeOf(level()), 0600u);
            // The inode is compared only for methods whose case says they keep it.
            if (GetParam().keepsInode) {
                EXPECT_EQ(statOf(level()).st_ino, before.st_ino);
            }
        }
        EXPECT_TRUE(temporaries(folder).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, LevelPairWriter, ::testing::ValuesIn(AllSaveMethods), CaseName{});

}  // namespace
