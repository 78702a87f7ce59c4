// What the tool says in each situation: usage errors that name the option and
// its values, output files checked before generating, one JSON object always,
// the note when nothing is written, --timeout, and LF line ends.

#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "RunScript.h"
#include "ToolRunner.h"

namespace {

// One row per usage error: `name` becomes the test name through CaseName, and `arguments` are
// pasted after the tool's path on a shell line, so shell quoting applies and `''` reaches the tool
// as one empty argument.
struct UsageCase {
    const char* name;
    const char* arguments;
    const char* message;  // the whole line on standard error
};

class CliUsage : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

// A usage error exits 2, writes exactly its message plus one newline to standard error, and writes
// nothing to standard output.
TEST_P(CliUsage, NamesTheProgramTheOptionAndItsValues) {
    const ToolRun run = runTool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

// The seed bounds are those of an unsigned 32-bit value: 4294967296 is one past the top, and
// "12abc" shows that trailing letters refuse the whole value instead of leaving 12. "1e8" is read
// as 100000000, ten times the --timeout limit, and the message still quotes the argument as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{"NegativeSeed", "--seed -1", "quenlor-rmg-cli: --seed takes 0 to 4294967295, not -1"},
        UsageCase{"SeedPast32Bits", "-s 4294967296", "quenlor-rmg-cli: --seed takes 0 to 4294967295, not 4294967296"},
        UsageCase{"SeedNotANumber", "-s 12abc", "quenlor-rmg-cli: --seed takes 0 to 4294967295, not 12abc"},
        UsageCase{"FivePlayers", "-p 5", "quenlor-rmg-cli: --players takes any (or ?, or 0) or 1 to 4, not 5"},
        UsageCase{"ZeroTimeout", "--timeout 0",
                  "quenlor-rmg-cli: --timeout takes a number of seconds above 0 and up to 10000000, not 0"},
        UsageCase{"TimeoutPastItsRange", "--timeout 1e8",
                  "quenlor-rmg-cli: --timeout takes a number of seconds above 0 and up to 10000000, not 1e8"},
        UsageCase{"EmptySeedRange", "--seeds ''",
                  "quenlor-rmg-cli: --seeds takes a range of seeds such as 1-1000, not nothing"},
        UsageCase{"UnknownOption", "--frobnicate",
                  "quenlor-rmg-cli: The following argument was not expected: --frobnicate (see --help)"}),
    CaseName{});

// The script asks for 3 players, so both "any" and "?" must leave the count to it and report 3.
// The `?` is quoted so the shell cannot match it against file names.
TEST_F(CliTest, PlayersAnyIsTheScriptsChoiceLikeTheQuestionMark) {
    const std::string source = script("p.txt", crlf({"PLAYERS=3"}));
    const ToolRun any = runTool(source + " -p any -s 4 --json");
    const ToolRun question = runTool(source + " -p '?' -s 4 --json");
    ASSERT_EQ(any.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(any.out)["players"], 3);
    EXPECT_EQ(nlohmann::json::parse(question.out)["players"], 3);
    EXPECT_EQ(runTool("--help").out.find("any|1-4") != std::string::npos, true);
}

// The script is the one the timeout test relies on to outlast 0.2 s. Exit 2 with empty standard
// output shows that the missing folder was found before any generation began.
TEST_F(CliTest, AMissingOutputFolderIsFoundBeforeGenerating) {
    const std::string level = (folder / "no-such-folder" / "L.DAT").string();
    const ToolRun run = runTool(script("slow.txt", crlf({"ISLAND=32767,3,127,5,0,0,127,127"})) + " -o " + level);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write level " + level), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");  // nothing was generated
}

// The header's path comes from the level's path with .DAT replaced by .hdr. A folder in its place
// must stop the run with exit 2, and the level itself must not be written either.
TEST_F(CliTest, AHeaderNameTakenByAFolderIsFoundBeforeGenerating) {
    const fs::path level = folder / "L.DAT";
    fs::create_directory(folder / "L.hdr");  // the header's name is taken by a folder
    const ToolRun text = runTool("-s 17 -o " + level.string());
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_NE(text.err.find("L.hdr"), std::string::npos);
    EXPECT_FALSE(fs::exists(level));

    // The check before the run finds it; the JSON object carries the error.
    const ToolRun json = runTool("-s 17 --json -o " + level.string());
    // With --json the same failure is reported on standard output as one object with "ok" false
    // and the header's name in "error".
    EXPECT_EQ(json.exitCode, 2);
    const nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_NE(report["error"].get<std::string>().find("L.hdr"), std::string::npos);
    EXPECT_EQ(report["ok"], false);
}

// The five failures are a bad seed, a missing script, a missing output folder, a level name with a
// non-UTF-8 byte, and a seed range with one. nlohmann::json::parse throws on invalid UTF-8, so a
// raw byte copied into the report would fail the test.
TEST_F(CliTest, JsonIsOneObjectForEveryKindOfFailure) {
    // File names and arguments are bytes: one that is not UTF-8 is still
    // reported as JSON, not a crash.
    const std::string latin1Name = (folder / "caf\xe9.DAT").string();
    // The std::string wrappers give every element of the braced list the same type, so it deduces
    // as an initializer_list of strings.
    for (const std::string& arguments : {std::string("--json --seed -1"), "--json " + (folder / "missing.txt").string(),
                                         "--json -o " + (folder / "none" / "x.DAT").string(),
                                         "--json --level " + latin1Name, std::string("--json --seeds '1-\xff'")}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        EXPECT_TRUE(report.contains("error")) << arguments;
        EXPECT_EQ(report["ok"], false) << arguments;
    }
}

// The note appears only when there is no -o and no -q. Either one leaves standard error empty.
TEST_F(CliTest, SaysWhenNothingIsWritten) {
    EXPECT_EQ(runTool("-s 1").err, "quenlor-rmg-cli: no --output given: the level was not written\n");
    EXPECT_EQ(runTool("-s 1 -q").err, "");
    EXPECT_EQ(runTool("-s 1 -o " + (folder / "x.DAT").string()).err, "");
}

// A fractional --timeout is accepted. Running out of time exits 3, which differs from usage errors
// (2) and failed levels (1), and the level file is never created.
TEST_F(CliTest, TimeoutStopsTheRunAndWritesNothing) {
    const std::string level = (folder / "T.DAT").string();
    const ToolRun run =
        runTool(script("slow.txt", crlf({"ISLAND=32767,3,127,5,0,0,127,127"})) + " --timeout 0.2 --json -o " + level);
    EXPECT_EQ(run.exitCode, 3);
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["outcome"], "stopped");
    EXPECT_EQ(report["result"], "Generation stopped");
    EXPECT_EQ(report["error"], "stopped after the --timeout of 0.2 s; nothing was written");
    EXPECT_FALSE(fs::exists(level));
    EXPECT_EQ(runTool("-s 3 --timeout 60 -q").exitCode, 0);  // a run inside its time is untouched
}

// The same four lines are written with LF ends, with CRLF ends, and with mixed ends, and all three
// must give byte-identical levels.
TEST_F(CliTest, ScriptsWithLfLineEndsGiveTheSameLevelAsTheirCrLfTwins) {
    const std::string lines[] = {"// two islands", "STATS=ON", "ISLAND=2,0,20,200,10,10,100,100",
                                 "TREES=3,0,0,127,127"};
    std::string lf, crlfText, mixed;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        lf += lines[i] + "\n";
        crlfText += lines[i] + "\r\n";
        mixed += lines[i] + (i % 2 ? "\n" : "\r\n");
    }
    // Every script runs with seed 8 and writes a level named after itself plus ".DAT", so the
    // three results sit side by side.
    for (const auto& [name, text] : {std::pair{"lf.txt", lf}, {"crlf.txt", crlfText}, {"mixed.txt", mixed}})
        ASSERT_EQ(
            runTool(script(name, text) + " -s 8 -q -o " + (folder / (std::string(name) + ".DAT")).string()).exitCode,
            0);
    const std::string expected = readFile(folder / "crlf.txt.DAT");
    EXPECT_EQ(readFile(folder / "lf.txt.DAT"), expected);
    EXPECT_EQ(readFile(folder / "mixed.txt.DAT"), expected);
    // Equal files alone would also pass if every run wrote an empty map, so the first 32768 bytes
    // must hold something other than zeros.
    EXPECT_NE(expected.substr(0, 32768), std::string(32768, '\0'));  // the islands are there
}

}  // namespace
