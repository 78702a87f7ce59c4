// Scripts that are not text: --check reports the first byte that says so as
// an error, a run warns about it and still runs the bytes as before, and a
// device is no script at all.

#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "ToolRunner.h"

namespace {

using namespace std::string_literals;

// The `s` suffix makes each byte string a std::string, so embedded 0 bytes are kept. A plain
// literal would end at the first one.
struct HostileBytes {
    const char* name;
    std::string bytes;
    const char* where;    // "LINE:COLUMN"
    const char* finding;  // as --check and the run's warning give it
};

class HostileScriptBytes : public CliTest, public ::testing::WithParamInterface<HostileBytes> {};

// The same bytes are tried twice. --check must exit 1 with the error at the start of its output. A
// normal run must warn on standard error and still print a JSON object with a "result".
TEST_P(HostileScriptBytes, AreAnErrorToTheCheckerAndAWarningToARun) {
    const HostileBytes& hostile = GetParam();
    const std::string file = script("hostile.txt", hostile.bytes);

    const ToolRun check = runTool("--check " + file);
    EXPECT_EQ(check.exitCode, 1);
    // rfind with position 0 matches only at the very start, so the error must be the first thing
    // --check prints.
    EXPECT_EQ(check.out.rfind(file + ":" + hostile.where + ": error: the file is not text: " + hostile.finding, 0), 0u)
        << check.out;

    const ToolRun run = runTool(file + " -s 1 --json");
    // Either exit code is accepted because only the warning and the report matter here, not
    // whether the level came out.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err;
    EXPECT_NE(run.err.find("warning: script " + file + " is not text: " + hostile.finding), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"result\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Encodings, HostileScriptBytes,
                         ::testing::Values(HostileBytes{"Utf16LittleEndianWithMark", "\xFF\xFEP\0L\0"s, "1:1",
                                                        "a UTF-16 byte order mark at offset 0; a script is 8-bit text"},
                                           HostileBytes{"Utf16BigEndianWithMark", "\xFE\xFF\0P\0L"s, "1:1",
                                                        "a UTF-16 byte order mark at offset 0; a script is 8-bit text"},
                                           HostileBytes{"Utf32WithMark", "\xFF\xFE\0\0P\0\0\0"s, "1:1",
                                                        "a UTF-32 byte order mark at offset 0; a script is 8-bit text"},
                                           HostileBytes{"Utf16WithoutMark", "P\0L\0A\0Y\0E\0R\0S\0=\0\x33\0"s, "1:2",
                                                        "UTF-16 text at offset 1; a script is 8-bit text"},
                                           HostileBytes{"Utf32WithoutMark", "P\0\0\0L\0\0\0"s, "1:2",
                                                        "UTF-32 text at offset 1; a script is 8-bit text"},
                                           HostileBytes{"ZeroByteOnTheSecondLine",
                                                        "PLAYERS=3\r\nLAND\0ISLAND=1,2,0,150,0,0,127,127\r\n"s, "2:5",
                                                        "a 0 byte at offset 15; the script is read only up to it"},
                                           HostileBytes{"ControlByteAfterLfLines", "PLAYERS=3\n\nPL\x07YERS=2\n"s,
                                                        "3:3", "the control byte 0x07 at offset 13"}),
                         CaseName{});

// The text before a 0 byte still runs, as it always did: PLAYERS=3 here.
TEST_F(CliTest, RunStillReadsUpToTheZeroByte) {
    // Reading stops at the 0 byte after the first line, so PLAYERS=2 is never seen.
    const ToolRun run = runTool(script("cut.txt", "PLAYERS=3\r\n\0PLAYERS=2\r\n"s) + " -s 1 --json");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["players"], 3);
}

// Text in the scripts' 8-bit code page, tabs and both line ends are text.
TEST_F(CliTest, EightBitTextIsNoFinding) {
    // Bytes above 0x7F, a tab, and a mix of LF and CRLF ends must raise no "not text" finding.
    const ToolRun run = runTool("--check " + script("fine.txt", "// Caf\xE9 \xA9\tnote\nPLAYERS=3\r\n"));
    EXPECT_EQ(run.out.find("not text"), std::string::npos) << run.out;
}

// Each device is refused by its file type, not by its content. /dev/null reads as empty and
// /dev/zero never ends, yet both get the same message, exit 2, and empty standard output, whether
// run or checked.
TEST_F(CliTest, DevicesAreNoScripts) {
    for (const char* device : {"/dev/zero", "/dev/full", "/dev/urandom", "/dev/null"}) {
        for (const char* mode : {"", "--check "}) {
            const ToolRun run = runTool(mode + std::string(device));
            EXPECT_EQ(run.exitCode, 2) << device;
            EXPECT_NE(run.err.find("cannot read script " + std::string(device) +
                                   ": Is a character device, not a regular file"),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
}

}  // namespace
