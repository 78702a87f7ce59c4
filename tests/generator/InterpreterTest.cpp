// Whole runs through generateMap: option commands, progress log and steps,
// RS lines beyond the player count, custom objects.

#include <gtest/gtest.h>

#include "PhaseHarness.h"
#include "RunScript.h"

namespace {

// Reads the byte as unsigned, so values above 127 compare as 128–255.
unsigned char at(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

TEST(Interpreter, CommentsAndBlankLinesOnly) {
    // Whitespace-only lines and indented comments are skipped like blank lines. The run takes one
    // step and logs only its opening progress line.
    const ScriptRun run = runScript(crlf({"// a comment", "   ", "    // indented comment", ""}), 3);
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(run.steps, 1);
    EXPECT_EQ(run.progressLog, "Processing Script\r\n");
    ASSERT_EQ(run.header.size(), 616u);
    ASSERT_EQ(run.level.size(), 192137u);
    // With three players, header bytes 88 to 95 are the only non-zero bytes: byte 88 holds the
    // count 3, followed by the fixed values shown. The whole 192137-byte level stays zero.
    const unsigned char expected[] = {3, 130, 130, 130, 1, 2, 4, 8};
    for (std::size_t i = 0; i < run.header.size(); ++i) {
        const unsigned char want = (i >= 88 && i <= 95) ? expected[i - 88] : 0;
        EXPECT_EQ(at(run.header, i), want) << "header byte " << i;
    }
    EXPECT_EQ(run.level, std::string(192137, '\0'));
}

TEST(Interpreter, EmptyScriptSucceeds) {
    const ScriptRun run = runScript("");
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_EQ(at(run.header, 88), 0);
}

TEST(Interpreter, OptionCommandsFillTheHeader) {
    // Command names ignore case and spaces around '='. SPIRIT=-1 writes 255 into bytes 0–3 and
    // replaces the earlier 1. HUGE=258 (0x0102) gives 2 and 1 in bytes 4–5. LANDSCAPE=300 gives
    // 300 mod 256 = 44 at byte 96, RND(7-7) gives 7 at byte 97, and GOD=ON writes 2 at byte 98.
    const ScriptRun run =
        runScript(crlf({"spirit = 1", "Spirit=-1", "HUGE=258", "LANDSCAPE=300,RND(7-7)", "GOD=ON"}), 2);
    ASSERT_EQ(run.result, "Script Processing OK");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(at(run.header, i), 255) << i;  // the later SP wins
    EXPECT_EQ(at(run.header, 4), 2);
    EXPECT_EQ(at(run.header, 5), 1);
    EXPECT_EQ(at(run.header, 96), 44);
    EXPECT_EQ(at(run.header, 97), 7);
    EXPECT_EQ(at(run.header, 98), 2);
}

// The GOD setting is kept in the generator between runs. A run with no GOD line keeps the previous
// ON, and within one run the last GOD line wins.
TEST(Interpreter, GoFlagOutlivesARunUntilAnotherGoLine) {
    Generator generator;
    EXPECT_EQ(at(runScript(generator, crlf({"GOD=ON"})).header, 98), 2);
    EXPECT_EQ(at(runScript(generator, "").header, 98), 2);
    EXPECT_EQ(at(runScript(generator, crlf({"GOD=OFF"})).header, 98), 0);
    EXPECT_EQ(at(runScript(generator, crlf({"GOD=ON", "GOD=OFF"})).header, 98), 0);
}

TEST(Interpreter, PlayersLineOnlyChoosesWhenTheWindowDidNot) {
    // A player count passed in by the caller (3) overrides PLAYERS=2. With 0 passed in, the
    // PLAYERS line chooses the count, here at random within 2–4, and the choice is written to
    // header byte 88.
    EXPECT_EQ(runScript(crlf({"PLAYERS=2"}), 3).players, 3);
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        const ScriptRun run = runScript(crlf({"PLAYERS=RND(2-4)"}), 0, seed);
        EXPECT_GE(run.players, 2);
        EXPECT_LE(run.players, 4);
        EXPECT_EQ(at(run.header, 88), run.players);
    }
}

TEST(Interpreter, PlayersLineIsStillParsedWhenPlayersAreChosen) {
    // The PLAYERS line is parsed even when the caller's count overrides it, so a malformed RND
    // still fails the line.
    EXPECT_EQ(runScript(crlf({"PLAYERS=RND(2)"}), 3).result,
              "Error in Rnd. Format is RND(1-100)! Error on Line 1 - PLAYERS=RND(2)");
}

TEST(Interpreter, TextCommandsKeepTheirValues) {
    Generator generator;
    // VERSION text is upper-cased and its spaces are removed ("1.2 b" becomes "1.2B"). AUTHOR and
    // DESCRIPTION keep their case and spaces. All three stay readable through carriedOver after
    // the run.
    runScript(generator, crlf({"version=1.2 b", "AUTHOR=Jane Doe", "DESCRIPTION=Two Isles"}));
    EXPECT_EQ(generator.carriedOver().version, "1.2B");
    EXPECT_EQ(generator.carriedOver().author, "Jane Doe");
    EXPECT_EQ(generator.carriedOver().description, "Two Isles");
}

TEST(Interpreter, ReincarnationSiteLinesBeyondThePlayerCountAreIgnored) {
    // The RSITE lines are for players 0, 1 and 2. With 0 players none of them creates a site. With
    // 2 players only the lines for players 0 and 1 do, which gives two objects and two progress
    // lines.
    const std::string script = crlf({"ISLAND=1,2,0,100,0,0,127,127", "RSITE=0,1,0,10,10,100,100",
                                     "RSITE=1,1,0,10,10,100,100", "RSITE=2,1,0,10,10,100,100"});
    auto siteLines = [](const ScriptRun& run) {
        int count = 0;
        for (std::size_t at = run.progressLog.find("Creating Reincarnation site"); at != std::string::npos;
             at = run.progressLog.find("Creating Reincarnation site", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(siteLines(runScript(script, 0)), 0);
    const ScriptRun run = runScript(script, 2);
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_EQ(siteLines(run), 2);
    EXPECT_EQ(run.objects, 2);
}

TEST(Interpreter, CountsReadOnlyTheLowText) {
    // Counts are read from a parameter's low text only. RND(0-5) therefore places no objects,
    // although its progress line still appears. SMOOTH=-3 is accepted as well.
    const ScriptRun run = runScript(crlf({"OBJECT=RND(0-5),1,1,1,0,0,127,127", "SMOOTH=-3"}));
    EXPECT_EQ(run.result, "Script Processing OK");
    EXPECT_EQ(run.objects, 0);
    EXPECT_EQ(run.progressLog, "Processing Script\r\nCreating Custom Objects\r\nSmoothing Land\r\n");
}

TEST(Interpreter, StatisticsAreSkippedAfterAFailingLine) {
    Generator generator;
    // STATS=ON is set before the failing line, yet the run neither computes statistics nor logs a
    // stats progress line.
    const ScriptRun run = runScript(generator, crlf({"STATS=ON", "SPIRIT=x"}));
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.stats, "");
    EXPECT_EQ(run.progressLog.find("Calculating Stats"), std::string::npos);
}

// A run state whose only land is one cell, with a one-line script run on it
// as generateMap runs it.
class CustomObjectTest : public ::testing::Test {
protected:
    void runOnLand(const std::string& line, int landX, int landY) {
        // Gives the single land cell height 5, then runs the line through processScript as a whole
        // run would.
        harness.heights()[static_cast<std::size_t>(landX)][static_cast<std::size_t>(landY)] = 5;
        harness.processScript(crlf({line.c_str()}));
    }
    const std::string& result() { return harness.status().text; }
    int objects() { return harness.image().objectCount(); }
    const std::string& level() { return harness.image().bytes(); }

    PhaseHarness harness;
};

TEST_F(CustomObjectTest, LandsOnTheOnlyLandCellWithItsThreeBytes) {
    // Count 2 and record bytes 12, 34, 200 all come from the parameters, and both objects land on
    // the only land cell (20, 100). The slots sit 55 bytes apart. Byte 4 is 2×20 = 40, and byte 6
    // is 2×(127−100) = 54, because y is flipped as in the height grid. The third slot stays empty.
    runOnLand("OBJECT=2,12,34,RND(200-200),0,0,127,127", 20, 100);
    ASSERT_EQ(result(), "Script Processing OK");
    ASSERT_EQ(objects(), 2);
    for (std::size_t slot : {82042u, 82097u}) {
        EXPECT_EQ(at(level(), slot + 0), 12);
        EXPECT_EQ(at(level(), slot + 1), 34);
        EXPECT_EQ(at(level(), slot + 2), 200);
        EXPECT_EQ(at(level(), slot + 4), 40);
        EXPECT_EQ(at(level(), slot + 6), 2 * (127 - 100));
    }
    EXPECT_EQ(at(level(), 82152), 0);
}

TEST_F(CustomObjectTest, ARecordByteAbove255FailsTheLine) {
    // 256 does not fit a record byte, so the line fails and places no object.
    runOnLand("OBJECT=1,256,1,1,20,100,20,100", 20, 100);
    EXPECT_EQ(result(), "Error on Line 1 - OBJECT=1,256,1,1,20,100,20,100");
    EXPECT_EQ(objects(), 0);
}

TEST(Interpreter, AfterAGenerationTheNextStartsClean) {
    Generator generator;
    // This run sets SPIRIT, and the empty run after it must still start with no objects, header
    // byte 0 at zero and an all-zero level.
    runScript(generator, crlf({"SPIRIT=5"}));
    const ScriptRun second = runScript(generator, "");
    EXPECT_EQ(second.objects, 0);
    EXPECT_EQ(at(second.header, 0), 0);
    EXPECT_EQ(second.level, std::string(192137, '\0'));
}

}  // namespace
