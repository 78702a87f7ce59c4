// The page reader must never let an example slip out of the test: every
// broken marker, block or picture line is a problem.

#include <gtest/gtest.h>

#include "ReferencePage.h"

namespace {

using reference::readPage;

// A marker that passes every check; tests build broken pages by changing one part of it.
const std::string GoodMarker = "<!-- snippet: lake seed=2 players=1 expect=\"Script Processing OK\" land=2984 -->\n";
const std::string GoodBlock = "```script\nSTATS=ON\nISLAND=1,0,60,200,24,24,103,103\n```\n";
// The leading blank line exercises the skipping of blank lines before the picture, and the caption
// names seed 2 to match the marker.
const std::string GoodPicture = "\n![An island with a lake (seed 2, 1 player)](scripting/lake.png)\n";

TEST(ReferencePageReader, ReadsAWholeExample) {
    const auto page = readPage(
        "Intro\n\n"
        "<!-- snippet: never-fails seed=1 players=0 seeds=1-200 expect=\"Error on Line 3 - \" level-players=4 "
        "objects=279 -->\n" +
        GoodBlock + "\n![Four home islands (seed 1, players ?)](scripting/never-fails.png)\n");
    // The streamed front() is evaluated only when the assertion fails, which is when problems is
    // non-empty.
    ASSERT_TRUE(page.problems.empty()) << page.problems.front();
    ASSERT_EQ(page.snippets.size(), 1u);
    const reference::Snippet& snippet = page.snippets.front();
    EXPECT_EQ(snippet.name, "never-fails");
    EXPECT_EQ(snippet.markerLine, 3);
    EXPECT_EQ(snippet.seed, 1u);
    EXPECT_EQ(snippet.players, 0);
    ASSERT_TRUE(snippet.alsoSeeds);
    EXPECT_EQ(snippet.alsoSeeds->first, 1u);
    EXPECT_EQ(snippet.alsoSeeds->last, 200u);
    EXPECT_EQ(snippet.expectedResult, "Error on Line 3 - ");  // the trailing blank is part of the text
    // Only figure keys go into figures; seed, players, seeds and expect have their own fields.
    EXPECT_EQ(snippet.figures, (std::map<std::string, long long>{{"level-players", 4}, {"objects", 279}}));
    EXPECT_TRUE(snippet.hasPicture);
    // Each script line ends in CR LF, the last one too.
    EXPECT_EQ(snippet.script, "STATS=ON\r\nISLAND=1,0,60,200,24,24,103,103\r\n");
}

TEST(ReferencePageReader, MarkersShownInsideOtherBlocksAreText) {
    // The ```text fence sets fenced, so the marker inside it is skipped, and the closing fence
    // clears fenced again.
    const auto page = readPage("```text\n" + GoodMarker + "```\n");
    EXPECT_TRUE(page.problems.empty());
    EXPECT_TRUE(page.snippets.empty());
}

TEST(ReferencePageReader, ExampleWithoutPictureNeedsNoPictureLine) {
    const auto page = readPage(
        "<!-- snippet: bad seed=1 players=1 expect=\"Unrecognised Command! \" picture=no -->\n```script\n# x\n```\n");
    EXPECT_TRUE(page.problems.empty());
    ASSERT_EQ(page.snippets.size(), 1u);
    EXPECT_FALSE(page.snippets.front().hasPicture);
}

struct BrokenPage {
    const char* what;
    std::string markdown;
    const char* problem;  // part of the one problem expected
};

void PrintTo(const BrokenPage& page, std::ostream* out) { *out << page.what; }

class ReferencePageProblems : public ::testing::TestWithParam<BrokenPage> {};

TEST_P(ReferencePageProblems, AreReported) {
    const auto page = readPage(GetParam().markdown);
    // Exactly one problem is required, so each fault must be reported once and must not set off
    // further problems.
    ASSERT_EQ(page.problems.size(), 1u) << GetParam().what;
    EXPECT_NE(page.problems.front().find(GetParam().problem), std::string::npos)
        << GetParam().what << ": " << page.problems.front();
}

// Several rows rely on readPage's details: a blank line between marker and block is not also
// reported as a block without a marker, a repeated name is read again, "seed 23" does not count as
// seed 2, and an indented closing fence still closes the indented block.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferencePageProblems,
    ::testing::Values(
        BrokenPage{"script block without marker", GoodBlock, "without a snippet marker"},
        BrokenPage{"blank line between marker and block", GoodMarker + "\n" + GoodBlock + GoodPicture,
                   "not followed by a ```script line"},
        BrokenPage{"misspelt figure",
                   "<!-- snippet: lake seed=2 players=1 expect=\"Script Processing OK\" lnad=2984 -->\n" + GoodBlock +
                       GoodPicture,
                   "unknown key lnad"},
        BrokenPage{"no expected result",
                   "<!-- snippet: lake seed=2 players=1 land=2984 -->\n" + GoodBlock + GoodPicture, "no expect"},
        BrokenPage{
            "player count out of range",
            "<!-- snippet: lake seed=2 players=5 expect=\"Script Processing OK\" -->\n" + GoodBlock + GoodPicture,
            "players 5"},
        BrokenPage{"seed range backwards",
                   "<!-- snippet: lake seed=2 players=1 seeds=9-3 expect=\"Script Processing OK\" -->\n" + GoodBlock +
                       GoodPicture,
                   "seeds 9-3"},
        BrokenPage{"unclosed quote",
                   "<!-- snippet: lake seed=2 players=1 expect=\"Script -->\n" + GoodBlock + GoodPicture,
                   "no closing quote"},
        BrokenPage{"missing picture", GoodMarker + GoodBlock, "not followed by its picture"},
        BrokenPage{"picture of another example", GoodMarker + GoodBlock + "\n![Lake (seed 2)](scripting/sea.png)\n",
                   "not followed by its picture"},
        BrokenPage{"caption with another seed",
                   GoodMarker + GoodBlock + "\n![Lake (seed 23, 1 player)](scripting/lake.png)\n", "seed 2"},
        BrokenPage{"two examples with one name",
                   GoodMarker + GoodBlock + GoodPicture + GoodMarker + GoodBlock + GoodPicture,
                   "a second snippet named lake"},
        BrokenPage{"block never closed", GoodMarker + "```script\nSTATS=ON\n", "never closed"},
        BrokenPage{"indented script block", "1. step\n\n   ```script\n   STATS=ON\n   ```\n", "indented"}),
    [](const ::testing::TestParamInfo<BrokenPage>& broken) { return "Case" + std::to_string(broken.index); });

}  // namespace
