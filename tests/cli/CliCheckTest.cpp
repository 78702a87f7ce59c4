// quenlor-rmg-cli --check: diagnostics in the compiler form or as JSON, exit
// status by errors, the player choice, and file errors.

#include "RunScript.h"
#include "ToolRunner.h"

namespace {

// An island line shared by the scripts, so their other lines are checked against a map that has
// land.
const char* const land = "ISLAND=1,2,0,150,0,0,127,127";

// "RSITE=1,4,8,64,64,120" is 21 characters long. Column 22, just past its end, is where the
// missing seventh value would go. Diagnostics print as file:line:column: severity: message, and
// any error makes the exit status 1.
TEST_F(CliTest, CheckPrintsErrorsInTheCompilerFormAndExitsOne) {
    const std::string file = script("sites.txt", crlf({"PLAYERS=2", land, "RSITE=1,4,8,64,64,120"}));
    const ToolRun run = runTool("--check " + file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, file +
                           ":3:22: error: RSITE parameter 7, yMax: missing: RSITE takes 7 values (player, radius, "
                           "wildies, xMin, yMin, xMax, yMax) and this line gives 6\n");
}

// Column 8 is the first character after "ISLAND=", where the RND count starts. With only warnings
// the exit status stays 0.
TEST_F(CliTest, CheckWithWarningsOnlyExitsZero) {
    const ToolRun run = runTool("--check " + script("rnd.txt", crlf({"ISLAND=RND(2-5),2,0,150,0,0,127,127"})));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find(":1:8: warning: ISLAND parameter 1, count: "), std::string::npos) << run.out;
}

// A script with nothing to report prints nothing in the compiler form, and an empty JSON array
// with --json.
TEST_F(CliTest, CheckOfACleanScriptPrintsNothing) {
    const ToolRun run = runTool("--check " + std::string(EXAMPLES_DIR) + "/archipelago.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const ToolRun json = runTool("--check --json " + std::string(EXAMPLES_DIR) + "/archipelago.txt");
    EXPECT_EQ(json.out, "[]\n");
}

// The missing value has length 0 and is marked as able to stop a run. Only the key of "offset" is
// checked, not its value.
TEST_F(CliTest, CheckAsJsonListsEveryField) {
    const std::string file = script("sites.txt", crlf({"PLAYERS=2", land, "RSITE=1,4,8,64,64,120"}));
    const ToolRun run = runTool("--check --json " + file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.front(), '[');
    for (const std::string& field :
         {"\"file\": \"" + file + "\"", std::string("\"line\": 3"), std::string("\"column\": 22"),
          std::string("\"length\": 0"), std::string("\"severity\": \"error\""), std::string("\"command\": \"RSITE\""),
          std::string("\"parameter\": 7"), std::string("\"parameter_name\": \"yMax\""),
          std::string("\"message\": \"RSITE parameter 7, yMax: missing"), std::string("\"may_stop_run\": true"),
          std::string("\"reported_line\": 3"), std::string("\"offset\": ")})
        EXPECT_NE(run.out.find(field), std::string::npos) << field << "\n" << run.out;
}

// By default, and with -p ?, the script's PLAYERS line is read and "abc" is an error. With -p 2
// the same value is only a warning at column 9, after "PLAYERS=", and the exit status is 0.
TEST_F(CliTest, CheckReadsThePlayersLineOnlyWhenQuestionMarkIsChosen) {
    const std::string file = script("players.txt", crlf({"PLAYERS=abc"}));
    EXPECT_EQ(runTool("--check " + file).exitCode, 1);
    EXPECT_EQ(runTool("--check -p ? " + file).exitCode, 1);
    const ToolRun chosen = runTool("--check -p 2 " + file);
    EXPECT_EQ(chosen.exitCode, 0);
    EXPECT_NE(chosen.out.find(":1:9: warning: "), std::string::npos) << chosen.out;
}

// "-" reads the script from standard input, and its diagnostics are named "<stdin>". rfind at
// position 0 tests that the output starts with that prefix. The -o path must still not exist
// afterwards, because --check writes no level.
TEST_F(CliTest, CheckReadsStandardInputAndWritesNoFiles) {
    writeFile(folder / "in.txt", crlf({"XX=1"}));
    const ToolRun run = runTool("--check -o " + (folder / "L.DAT").string() + " - < " + (folder / "in.txt").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.rfind("<stdin>:1:1: error: ", 0), 0u) << run.out;
    EXPECT_FALSE(fs::exists(folder / "L.DAT"));
}

// A missing file and a folder passed as the script both end with exit status 2, kept apart from
// the 1 used for script errors.
TEST_F(CliTest, CheckOfAFileThatCannotBeReadExitsTwo) {
    EXPECT_EQ(runTool("--check " + (folder / "missing.txt").string()).exitCode, 2);
    EXPECT_EQ(runTool("--check " + folder.string()).exitCode, 2);
}

}  // namespace
