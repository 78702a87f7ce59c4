// The command-line tool's contract: exit codes, JSON keys, the header path
// rule, no files after a failed run, and whole-file overwrites.

#include "RunScript.h"
#include "ToolRunner.h"

// A one-line CRLF script with seed 7 must succeed, print the OK line and the seed, and write the
// level plus a header whose name swaps ".DAT" for ".hdr", each at its fixed size.
TEST_F(CliTest, SuccessWritesBothFilesAndExitsZero) {
    const std::string level = (folder / "LEVL0001.DAT").string();
    const ToolRun run = runTool(script("ok.txt", crlf({"STATS=ON"})) + " -s 7 -o " + level);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("Script Processing OK"), std::string::npos);
    EXPECT_NE(run.out.find("Seed : 7"), std::string::npos);
    EXPECT_EQ(fs::file_size(level), 192137u);
    EXPECT_EQ(fs::file_size(folder / "LEVL0001.hdr"), 616u);
}

// "XX" is no command, so the script fails with exit 1 and its message on standard output, and
// neither file of the pair may appear.
TEST_F(CliTest, FailedScriptWritesNothingAndExitsOne) {
    const std::string level = (folder / "LEVL0002.DAT").string();
    const ToolRun run = runTool(script("bad.txt", crlf({"XX"})) + " -o " + level);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Unrecognised Command! "), std::string::npos);
    EXPECT_FALSE(fs::exists(level));
    EXPECT_FALSE(fs::exists(folder / "LEVL0002.hdr"));
}

// With --save-on-error the same failing script still exits 1, yet the level is written at full
// size and the header as 616 zero bytes.
TEST_F(CliTest, SaveOnErrorWritesPartialLevelAndZeroHeader) {
    const std::string level = (folder / "LEVL0003.DAT").string();
    const ToolRun run = runTool(script("bad.txt", crlf({"XX"})) + " --save-on-error -o " + level);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(readFile(folder / "LEVL0003.hdr"), std::string(616, '\0'));
    EXPECT_EQ(fs::file_size(level), 192137u);
}

// Exit 2 is kept for option and file errors, apart from the 1 of a failing script. Here a player
// count of 5, a negative seed, an unknown option, a missing script and a directory as script are
// all refused.
TEST_F(CliTest, UsageAndFileErrorsExitTwo) {
    EXPECT_EQ(runTool("--players 5").exitCode, 2);
    EXPECT_EQ(runTool("--seed -1").exitCode, 2);
    EXPECT_EQ(runTool("--no-such-option").exitCode, 2);
    EXPECT_EQ(runTool((folder / "missing.txt").string()).exitCode, 2);
    EXPECT_EQ(runTool(folder.string()).exitCode, 2);  // a directory is no script
    // The output's folder does not exist, so the level cannot be created.
    EXPECT_EQ(runTool("-o " + (folder / "no-such-folder" / "L.DAT").string()).exitCode, 2);
}

// Each key is searched as a quoted string anywhere in the output. The value checks below also need
// the printer to write a colon and one space before a value.
TEST_F(CliTest, JsonHasEveryKey) {
    const std::string level = (folder / "map").string();
    const ToolRun run = runTool(script("ok.txt", crlf({"PLAYERS=3"})) + " --json -s 99 -o " + level);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* key : {"\"result\"", "\"ok\"", "\"seed\"", "\"players\"", "\"stats\"", "\"progress_log\"",
                            "\"progress_steps\"", "\"objects\"", "\"level\"", "\"header\"", "\"elapsed_ms\""})
        EXPECT_NE(run.out.find(key), std::string::npos) << key;
    // "players" comes from the script's PLAYERS=3 and "seed" from -s 99.
    EXPECT_NE(run.out.find("\"players\": 3"), std::string::npos);
    EXPECT_NE(run.out.find("\"seed\": 99"), std::string::npos);
    // A name without a three-character extension gets ".hdr" appended.
    EXPECT_TRUE(fs::exists(folder / "map.hdr"));
}

// Both old files are longer than what the tool writes (300000 against 192137 bytes, 1000 against
// 616). Exact sizes afterwards show they were replaced or truncated, not written over in place.
TEST_F(CliTest, OverwritingALongerFileLeavesNoStaleTail) {
    const fs::path level = folder / "LEVL0004.DAT";
    writeFile(level, std::string(300000, 'x'));
    writeFile(folder / "LEVL0004.hdr", std::string(1000, 'x'));
    // An empty script is enough for a successful save.
    ASSERT_EQ(runTool(script("ok.txt", "") + " -s 1 -o " + level.string()).exitCode, 0);
    EXPECT_EQ(fs::file_size(level), 192137u);
    EXPECT_EQ(fs::file_size(folder / "LEVL0004.hdr"), 616u);
}

// Two runs with seed 5 and two players must give byte-equal levels and headers, so nothing but the
// seed and options may reach the output.
TEST_F(CliTest, SameSeedGivesIdenticalFiles) {
    const std::string source = script("ok.txt", "");
    ASSERT_EQ(runTool("-s 5 -p 2 -o " + (folder / "A.DAT").string()).exitCode, 0);
    ASSERT_EQ(runTool("-s 5 -p 2 -o " + (folder / "B.DAT").string()).exitCode, 0);
    EXPECT_EQ(readFile(folder / "A.DAT"), readFile(folder / "B.DAT"));
    EXPECT_EQ(readFile(folder / "A.hdr"), readFile(folder / "B.hdr"));
}

// -q leaves standard output completely empty on success.
TEST_F(CliTest, QuietPrintsNothingOnSuccess) {
    const ToolRun run = runTool(script("ok.txt", "") + " -q");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
}

// The literal holds a zero byte, so the string is built with an explicit length of 16. The "XX"
// after the zero would fail the run, so exit 0 shows reading stopped there. "-" names standard
// input, fed by the shell redirect.
TEST_F(CliTest, ScriptFromStandardInputIsCutAtZeroByte) {
    writeFile(folder / "in.txt", std::string("PLAYERS=2\r\n\0XX\r\n", 16));
    const ToolRun run = runTool("- --json < " + (folder / "in.txt").string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"players\": 2"), std::string::npos);
}

// --png comes with every build, also one without the window: a 384 x 384
// picture in 8-bit RGB, written like the level only after a successful run.
TEST_F(CliTest, PngIsWrittenWithTheLevel) {
    const std::string png = (folder / "LEVL0005.png").string();
    ASSERT_EQ(runTool("-s 3 -q --png " + png).exitCode, 0);
    const std::string bytes = readFile(png);
    // 26 bytes reach the PNG colour-type field: an 8-byte signature, a 4-byte chunk length, the
    // 4-byte type at 12, then width, height, bit depth and colour type at 16, 20, 24 and 25.
    ASSERT_GE(bytes.size(), 26u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    // Width and height are four-byte big-endian values, and 0x0180 is 384.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x01\x80\0\0\x01\x80", 8));  // width and height 384
    EXPECT_EQ(bytes[24], 8);                                                       // bits per channel
    EXPECT_EQ(bytes[25], 2);                                                       // RGB, no alpha

    // A failing script must leave no picture behind.
    const std::string failed = (folder / "failed.png").string();
    EXPECT_EQ(runTool(script("bad.txt", crlf({"XX"})) + " --png " + failed).exitCode, 1);
    EXPECT_FALSE(fs::exists(failed));

    // An unwritable picture path exits 2 and says so on standard error.
    const ToolRun unwritable = runTool("-s 3 --png " + (folder / "no-such-folder" / "L.png").string());
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("cannot write picture"), std::string::npos);
}
