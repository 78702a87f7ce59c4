// Replacing one file: what a replaced file keeps, what a new file gets, which
// targets are refused, links written through, long names, and temporaries
// that never outlive a save.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "SaveMethodCases.h"
#include "ScratchFolder.h"
#include "files/WholeFileWriter.h"

namespace {

// Each test of this fixture runs once for every row of AllSaveMethods, so the default and every
// fallback way of saving must give the same results.
class WholeFileWriter : public ScratchFolder, public ::testing::WithParamInterface<SaveMethodCase> {
protected:
    // Returns the reason the save was refused, or an empty string when it succeeded.
    std::string save(const fs::path& path, const std::string& bytes) {
        return files::writeWholeFile(path.string(), bytes, GetParam().methods);
    }
};

// A new file gets what the umask allows, like any file the user creates.
TEST_P(WholeFileWriter, NewFileFollowsTheUmask) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    // Each expected mode is 0666 with the umask bits cleared, for example 0666 with 027 cleared
    // gives 0640.
    for (const Case& c : {Case{022, 0644}, Case{077, 0600}, Case{027, 0640}, Case{002, 0664}}) {
        // The umask is written in decimal, so 022 names the file LEVL18.DAT; each row gets its own
        // new file.
        const fs::path path = folder / ("LEVL" + std::to_string(c.umask) + ".DAT");
        // The umask belongs to the whole process, so it is put back right after the save, before
        // any check that reads the result.
        const mode_t previous = ::umask(c.umask);
        const std::string reason = save(path, "new");
        ::umask(previous);
        EXPECT_EQ(reason, "");
        EXPECT_EQ(modeOf(path), c.mode) << std::oct << c.umask;
        EXPECT_EQ(readFile(path), "new");
    }
    // None of the saves, each made under a different umask, may leave a temporary behind.
    EXPECT_TRUE(temporaries(folder).empty());
}

// A replaced file keeps its mode whatever the umask, and nothing of its old bytes.
TEST_P(WholeFileWriter, ReplacedFileKeepsItsMode) {
    // With umask 022, modes such as 0664 or 0604 can only come back if the mode is taken from the
    // old file rather than from the mask.
    const mode_t previous = ::umask(022);
    for (const mode_t mode : {0600, 0640, 0604, 0664, 0755}) {
        const fs::path path = folder / ("LEVL" + std::to_string(mode) + ".DAT");
        // 300000 old bytes against 3 new ones: reading back exactly "new" shows no tail of the old
        // content is left.
        writeFile(path, std::string(300000, 'o'));
        fs::permissions(path, static_cast<fs::perms>(mode));
        EXPECT_EQ(save(path, "new"), "");
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(readFile(path), "new");
    }
    ::umask(previous);
    EXPECT_TRUE(temporaries(folder).empty());
}

struct LinkCase {
    const char* name;
    // Makes `link` point (maybe through other links) at `target`, as the row says.
    std::function<void(const fs::path& link, const fs::path& target)> make;
    // When false, the link dangles, and the save must create the target through it.
    bool targetExists;
};

// Every link shape is tried with every save method.
class LinkedTargets : public ScratchFolder,
                      public ::testing::WithParamInterface<std::tuple<LinkCase, SaveMethodCase>> {};

// The link stays a link and its target gets the bytes, in the target's
// folder, keeping the target's mode.
TEST_P(LinkedTargets, AreWrittenThrough) {
    const auto& [link, method] = GetParam();
    fs::create_directories(folder / "levels" / "real");
    fs::create_directories(folder / "shortcuts");
    const fs::path target = folder / "levels" / "real" / "LEVL0001.DAT";
    const fs::path path = folder / "shortcuts" / "LEVL0001.DAT";
    // Mode 0600 differs from what the umask would give a new file, so the check below shows the
    // target's own mode was kept.
    if (link.targetExists) {
        writeFile(target, "old");
        fs::permissions(target, fs::perms(0600));
    }
    link.make(path, target);
    // Kept so the link's text can be compared after the save, showing the link itself was not
    // rewritten.
    const fs::path pointsAt = fs::read_symlink(path);

    EXPECT_EQ(files::writeWholeFile(path.string(), "new", method.methods), "");

    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), pointsAt);
    EXPECT_EQ(readFile(target), "new");
    if (link.targetExists) {
        EXPECT_EQ(modeOf(target), 0600u);
    }
    // Temporaries are looked for in both the target's folder and the link's folder, since either
    // could have held one.
    EXPECT_TRUE(temporaries(target.parent_path()).empty());
    EXPECT_TRUE(temporaries(path.parent_path()).empty());
}

// Test names join the two row names, for example Relative_CopyBackups.
INSTANTIATE_TEST_SUITE_P(Links, LinkedTargets,
                         ::testing::Combine(
                             ::testing::Values(LinkCase{"Absolute",
                                                        [](const fs::path& link, const fs::path& target) {
                                                            fs::create_symlink(target, link);
                                                        },
                                                        true},
                                               LinkCase{"Relative",
                                                        [](const fs::path& link, const fs::path&) {
                                                            // Resolved from the shortcuts folder, this reaches
                                                            // the same target as the absolute link.
                                                            fs::create_symlink("../levels/real/LEVL0001.DAT", link);
                                                        },
                                                        true},
                                               LinkCase{"ThroughTwoLinks",
                                                        [](const fs::path& link, const fs::path& target) {
                                                            // The middle link in levels points on to
                                                            // real/LEVL0001.DAT, and the link in shortcuts
                                                            // points at the middle one, so resolving takes two
                                                            // hops.
                                                            fs::create_symlink(
                                                                "real/LEVL0001.DAT",
                                                                target.parent_path().parent_path() / "middle.DAT");
                                                            fs::create_symlink("../levels/middle.DAT", link);
                                                        },
                                                        true},
                                               LinkCase{"ToAFileNotYetThere",
                                                        [](const fs::path& link, const fs::path& target) {
                                                            fs::create_symlink(target, link);
                                                        },
                                                        false}),
                             ::testing::ValuesIn(AllSaveMethods)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

struct RefusedTarget {
    const char* name;
    // Builds the refused thing at the target path and returns that path; pipeEnd is the write end
    // of the test's pipe, used only by the row that links to it.
    std::function<fs::path(const fs::path& folder, int pipeEnd)> make;
    // Matched as a substring, so the returned reason may carry more text around it.
    const char* reason;
};

class RefusedTargets : public ScratchFolder,
                       public ::testing::WithParamInterface<std::tuple<RefusedTarget, SaveMethodCase>> {};

// Never replaced by a regular file, never opened (a FIFO would block), never
// written to (a link to a pipe or terminal would swallow the level).
TEST_P(RefusedTargets, KeepWhatTheyAre) {
    const auto& [refused, method] = GetParam();
    // A pipe is made for every row, so that the read below can show that nothing was written into
    // it.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const fs::path path = refused.make(folder, pipeEnds[1]);
    // Compared after the save: the same mode and inode mean the thing at the path was neither
    // replaced nor recreated.
    const struct stat before = statOf(path);

    const std::string reason = files::writeWholeFile(path.string(), "new", method.methods);

    EXPECT_NE(reason.find(refused.reason), std::string::npos) << reason;
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    char byte = 0;
    // Non-blocking with the write end still open, an empty pipe makes read return -1 at once; any
    // byte written would be read instead.
    EXPECT_EQ(::read(pipeEnds[0], &byte, 1), -1) << "something was written into the pipe";
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    // A refused save must also remove any temporary it made before giving up.
    EXPECT_TRUE(temporaries(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTargets,
    ::testing::Combine(::testing::Values(RefusedTarget{"Folder",
                                                       [](const fs::path& folder, int) {
                                                           fs::create_directory(folder / "LEVL0001.DAT");
                                                           return folder / "LEVL0001.DAT";
                                                       },
                                                       "Is a directory"},
                                         RefusedTarget{"Fifo",
                                                       [](const fs::path& folder, int) {
                                                           ::mkfifo((folder / "LEVL0001.DAT").c_str(), 0644);
                                                           return folder / "LEVL0001.DAT";
                                                       },
                                                       "Is a FIFO, not a regular file"},
                                         RefusedTarget{"LinkToAPipe",
                                                       [](const fs::path& folder, int pipeEnd) {
                                                           // /proc/self/fd resolves in the process that follows
                                                           // the link, which is this test process itself, so
                                                           // the link reaches the test's own pipe.
                                                           fs::create_symlink(
                                                               "/proc/self/fd/" + std::to_string(pipeEnd),
                                                               folder / "LEVL0001.DAT");
                                                           return folder / "LEVL0001.DAT";
                                                       },
                                                       "Is a FIFO, not a regular file"},
                                         RefusedTarget{"LinkToADevice",
                                                       [](const fs::path& folder, int) {
                                                           // /dev/null is a character device, and writing
                                                           // through the link would discard the level.
                                                           fs::create_symlink("/dev/null", folder / "LEVL0001.DAT");
                                                           return folder / "LEVL0001.DAT";
                                                       },
                                                       "Is a character device, not a regular file"}),
                       ::testing::ValuesIn(AllSaveMethods)),
    [](const auto& row) { return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name; });

// A file we may not write is refused with the reason, and so is a folder we
// may not create in; the window did so before, the tool now does too.
TEST_P(WholeFileWriter, ReadOnlyTargetsAreRefused) {
    // As root this test reruns itself as nobody and returns; otherwise it goes on as the current
    // user.
    RUN_AS_NOBODY_WHEN_ROOT();
    struct Case {
        const char* file;
        fs::perms fileMode;
        fs::perms folderMode;
        const char* reason;
    };
    // The first row has a file without write bits in a writable folder; the second has a writable
    // file in a folder where nothing can be created.
    for (const Case& c : {Case{"locked/LEVL0001.DAT", fs::perms(0444), fs::perms(0755), "File is read-only"},
                          Case{"closed/LEVL0001.DAT", fs::perms(0644), fs::perms(0555), "Permission denied"}}) {
        const fs::path path = folder / c.file;
        fs::create_directory(path.parent_path());
        writeFile(path, "old");
        fs::permissions(path, c.fileMode);
        // A link in the outer folder, named after the subfolder (for example locked.DAT), points
        // at the file, so both the file and a link to it are saved.
        fs::create_symlink(path, folder / (path.parent_path().filename().string() + ".DAT"));
        // The folder's mode is narrowed last, after the file and the link are in place.
        fs::permissions(path.parent_path(), c.folderMode);
        for (const fs::path& target : {path, folder / (path.parent_path().filename().string() + ".DAT")})
            EXPECT_EQ(save(target, "new"), c.reason) << target;
        EXPECT_EQ(readFile(path), "old");
        EXPECT_TRUE(temporaries(path.parent_path()).empty());
        // The folder gets its write bit back so that TearDown can remove it.
        fs::permissions(path.parent_path(), fs::perms(0755));
    }
}

// Read-only is the file's mode, for whoever runs the save: root, who may
// write any file, is refused a file without write bits as its owner is.
TEST_P(WholeFileWriter, FileWithoutWriteBitsIsRefusedForEveryUser) {
    // 0555 has execute bits but no write bits, and 0000 has no bits at all; each must still be
    // refused.
    for (const mode_t mode : {0444, 0400, 0555, 0000}) {
        const fs::path path = folder / ("LEVL" + std::to_string(mode) + ".DAT");
        writeFile(path, "old");
        fs::permissions(path, static_cast<fs::perms>(mode));
        // The same reason is expected even when root runs it, as the mode alone decides.
        EXPECT_EQ(save(path, "new"), "File is read-only") << std::oct << mode;
        // Owner read and write are given back so that readFile can read even the 0000 file.
        fs::permissions(path, fs::perms(0600));
        EXPECT_EQ(readFile(path), "old");
    }
    EXPECT_TRUE(temporaries(folder).empty());
}

// Any name the folder takes saves: the temporary's name is short whatever the target's.
TEST_P(WholeFileWriter, LongestNamesSave) {
    // 250 and 255 are whole name lengths including ".DAT"; 255 is the longest name common Linux
    // file systems take.
    for (const std::size_t length : {250, 255}) {
        const fs::path path = folder / (std::string(length - 4, 'L') + ".DAT");
        EXPECT_EQ(save(path, "first"), "");
        // The second save replaces an existing file with a longest name, not just creates one.
        EXPECT_EQ(save(path, "second"), "");
        EXPECT_EQ(readFile(path), "second");
    }
    EXPECT_TRUE(temporaries(folder).empty());
}

// A save removes what a killed save left behind in that folder, and nothing
// a running writer or the user owns.
TEST_P(WholeFileWriter, RemovesTemporariesOfDeadWriters) {
    // A temporary named with a process number that has already ended, which counts as left behind
    // by a killed save.
    const std::string dead = ".rmg-" + std::to_string(finishedProcess()) + "-aB3dE9";
    const std::string running = ".rmg-1-aB3dE9";  // process 1 lives as long as the system
    // .rmg-notes carries no process number and .rmg-12-long-name does not have the temporaries'
    // shape, so both count as the user's and must be kept.
    for (const std::string& name : {dead, running, std::string(".rmg-notes"), std::string(".rmg-12-long-name")})
        writeFile(folder / name, "x");
    EXPECT_EQ(save(folder / "LEVL0001.DAT", "new"), "");
    EXPECT_FALSE(fs::exists(folder / dead));
    for (const char* kept : {".rmg-1-aB3dE9", ".rmg-notes", ".rmg-12-long-name"})
        EXPECT_TRUE(fs::exists(folder / kept));
}

// Runs every WholeFileWriter test once per save method, each named after its row.
INSTANTIATE_TEST_SUITE_P(Methods, WholeFileWriter, ::testing::ValuesIn(AllSaveMethods), CaseName{});

}  // namespace
