// The names Save suggests and completes: the game's LEVLnnnn.DAT one past the
// folder's highest, and .DAT for a name typed without an extension.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "files/LevelFileNames.h"

namespace {

// A folder listing and the name nextFreeLevelName must suggest for it.
struct FolderCase {
    const char* name;
    std::vector<std::string> names;
    const char* suggested;
};

class NextFreeLevelName : public ::testing::TestWithParam<FolderCase> {};

TEST_P(NextFreeLevelName, IsOnePastTheHighestGameName) {
    EXPECT_EQ(files::nextFreeLevelName(GetParam().names), GetParam().suggested);
}

std::vector<std::string> allGameNames() {
    std::vector<std::string> names;
    // Every game name from LEVL0001.DAT to LEVL9999.DAT except number 17, which is then the one
    // free number.
    for (int number = 1; number <= 9999; ++number) {
        char name[16];
        // %04d pads to four digits, and the 12 characters plus the terminator fit in 16 bytes.
        std::snprintf(name, sizeof name, "LEVL%04d.DAT", number);
        if (number != 17) names.push_back(name);
    }
    return names;
}

// Only LEVL followed by exactly four digits counts, in any letter case; five digits, letters or a
// further suffix are ignored. Once LEVL9999 is taken, the suggestion falls back to the lowest free
// number, as the gap case and the one-free case show.
INSTANTIATE_TEST_SUITE_P(
    Folders, NextFreeLevelName,
    ::testing::Values(
        FolderCase{"Empty", {}, "LEVL0001.DAT"},
        FolderCase{"OtherFilesOnly", {"duel2", "notes.txt", "LEVEL0001.DAT", "LEVL01.DAT"}, "LEVL0001.DAT"},
        FolderCase{"AfterTheHighest", {"LEVL0001.DAT", "LEVL0025.DAT", "LEVL0003.DAT"}, "LEVL0026.DAT"},
        FolderCase{"AnyCase", {"levl0007.dat", "Levl0002.Dat"}, "LEVL0008.DAT"},
        // A header alone still holds its name: a level saved there would pair with it.
        FolderCase{"ALoneHeader", {"LEVL0001.DAT", "LEVL0004.hdr"}, "LEVL0005.DAT"},
        FolderCase{"NotFourDigits", {"LEVL12345.DAT", "LEVLabcd.DAT", "LEVL0009.DAT.bak"}, "LEVL0001.DAT"},
        FolderCase{"HighestTakenFillsAGap", {"LEVL0002.DAT", "LEVL9999.DAT"}, "LEVL0001.DAT"},
        FolderCase{"OnlyOneFree", allGameNames(), "LEVL0017.DAT"}),
    CaseName{});

// A path as typed in Save and the path withLevelExtension must return.
struct ExtensionCase {
    const char* name;
    const char* typed;
    const char* saved;
};

class WithLevelExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(WithLevelExtension, AddsDatOnlyWithoutAnExtension) {
    EXPECT_EQ(files::withLevelExtension(GetParam().typed), GetParam().saved);
}

// Only the last path component is searched for an extension, with either kind of slash as
// separator. A hidden name's leading dot is no extension, a trailing dot gets DAT after it, and an
// existing extension is kept in its own case.
INSTANTIATE_TEST_SUITE_P(Names, WithLevelExtension,
                         ::testing::Values(ExtensionCase{"NoExtension", "/maps/duel2", "/maps/duel2.DAT"},
                                           ExtensionCase{"GameName", "/maps/LEVL0001.DAT", "/maps/LEVL0001.DAT"},
                                           ExtensionCase{"OtherExtensionKept", "/maps/duel.lvl", "/maps/duel.lvl"},
                                           ExtensionCase{"LowerCaseKept", "/maps/duel.dat", "/maps/duel.dat"},
                                           ExtensionCase{"DotInTheFolderOnly", "/maps.v2/duel", "/maps.v2/duel.DAT"},
                                           ExtensionCase{"WindowsFolder", "C:\\maps.v2\\duel", "C:\\maps.v2\\duel.DAT"},
                                           ExtensionCase{"HiddenName", "/maps/.duel", "/maps/.duel.DAT"},
                                           ExtensionCase{"TrailingDot", "/maps/duel.", "/maps/duel.DAT"},
                                           ExtensionCase{"BareName", "duel", "duel.DAT"}),
                         CaseName{});

}  // namespace
