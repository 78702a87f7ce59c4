// An output that names an input, or another output, is refused before
// anything is read or written: exit 2, the output and what it already is
// named, and every file in the folder exactly as it was.

#include <functional>
#include <map>

#include "CaseName.h"
#include "ToolRunner.h"

namespace {

// One refused command line. arguments builds it from the test folder. refused is split at its
// first space into the role and a folder-relative path, and reason is the text expected after the
// colon.
struct Clash {
    const char* name;
    std::function<std::string(const fs::path& folder)> arguments;  // after the folder's files are made
    const char* refused;                                           // "role path" relative to the folder
    const char* reason;
};

class FileClashes : public CliTest, public ::testing::WithParamInterface<Clash> {};

// Snapshot of every entry under the folder, keyed by path. The symlink test comes first because
// is_regular_file follows links. Without it, link.html would be recorded as my.txt's bytes and a
// retargeted link would go unseen.
std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents[entry.path()] = entry.is_symlink()        ? "-> " + fs::read_symlink(entry.path()).string()
                                 : entry.is_regular_file() ? readFile(entry.path())
                                                           : "folder";
    return contents;
}

// The fixture holds a script, an old level and header, a subfolder, a symbolic link and a hard
// link to the script.
TEST_P(FileClashes, AreRefusedTouchingNothing) {
    const Clash& clash = GetParam();
    writeFile(folder / "my.txt", "ISLAND=1,50,60,200,20\r\n");
    writeFile(folder / "lv.DAT", "old level");
    writeFile(folder / "lv.hdr", "old header");
    fs::create_directory(folder / "sub");
    fs::create_symlink("my.txt", folder / "link.html");
    fs::create_hard_link(folder / "my.txt", folder / "hard.DAT");
    // Built before the snapshot, so files a case makes for itself, such as my.hdr, count as
    // already there.
    const std::string arguments = clash.arguments(folder);
    const auto before = contentsOf(folder);

    const ToolRun run = runTool(arguments);

    EXPECT_EQ(run.exitCode, 2) << run.err;
    const std::string refused(clash.refused);
    // For example "picture sub/../my.txt" gives "cannot write picture <folder>/sub/../my.txt: Is
    // the script being read". The path is kept as spelt, not normalised.
    const std::size_t space = refused.find(' ');
    const std::string expected = "cannot write " + refused.substr(0, space) + " " +
                                 (folder / refused.substr(space + 1)).string() + ": " + clash.reason;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    // Nothing may be created, removed or changed, the old lv.DAT and lv.hdr included.
    EXPECT_EQ(contentsOf(folder), before);
}

std::string in(const fs::path& folder, const char* name) { return (folder / name).string(); }

INSTANTIATE_TEST_SUITE_P(
    Outputs, FileClashes,
    ::testing::Values(
        Clash{"PictureOverTheLevelWritten",
              [](const fs::path& f) { return "-s 1 -o " + in(f, "x.DAT") + " --png " + in(f, "x.DAT"); },
              "picture x.DAT", "Is the level being written"},
        Clash{"PictureOverTheHeaderWritten",
              [](const fs::path& f) { return "-s 1 -o " + in(f, "lv.DAT") + " --png " + in(f, "lv.hdr"); },
              "picture lv.hdr", "Is the header being written"},
        Clash{"HeaderOverTheLevelWritten", [](const fs::path& f) { return "-s 1 -o " + in(f, "x.hdr"); },
              "header x.hdr", "Is the level file itself"},
        Clash{"PictureOverTheLevelRead",
              [](const fs::path& f) { return "--level " + in(f, "lv.DAT") + " --png " + in(f, "lv.DAT"); },
              "picture lv.DAT", "Is the level being read"},
        Clash{"PictureOverTheHeaderRead",
              [](const fs::path& f) { return "--level " + in(f, "lv.DAT") + " --png " + in(f, "lv.hdr"); },
              "picture lv.hdr", "Is the header being read"},
        Clash{"LevelOverTheScript", [](const fs::path& f) { return in(f, "my.txt") + " -s 1 -o " + in(f, "my.txt"); },
              "level my.txt", "Is the script being read"},
        Clash{"HeaderOverTheScript",
              [](const fs::path& f) {
                  // my.hdr holds a valid script and is read as one, while -o my.DAT puts the
                  // header on that same path.
                  writeFile(f / "my.hdr", "ISLAND=1,50,60,200,20\r\n");
                  return in(f, "my.hdr") + " -s 1 -o " + in(f, "my.DAT");
              },
              "header my.hdr", "Is the script being read"},
        Clash{"LevelHardLinkedToTheScript",
              [](const fs::path& f) { return in(f, "my.txt") + " -s 1 -o " + in(f, "hard.DAT"); }, "level hard.DAT",
              "Is the script being read"},
        Clash{"ReportLinkedToTheScript",
              [](const fs::path& f) { return in(f, "my.txt") + " --seeds 1-2 --report " + in(f, "link.html"); },
              "report link.html", "Is the script being read"},
        Clash{"PictureOverTheScriptSpeltOtherwise",
              [](const fs::path& f) { return in(f, "my.txt") + " -s 1 --png " + in(f, "sub/../my.txt"); },
              "picture sub/../my.txt", "Is the script being read"},
        Clash{"NewPictureOverTheNewLevelSpeltOtherwise",
              [](const fs::path& f) { return "-s 1 -o " + in(f, "new.DAT") + " --png " + in(f, "sub/../new.DAT"); },
              "picture sub/../new.DAT", "Is the level being written"}),
    CaseName{});

}  // namespace
