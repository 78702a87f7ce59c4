// The header path rule, how script file bytes are read and how their line
// ends are made the interpreter's.

#include <gtest/gtest.h>

#include "Generator.h"
#include "level/LevelFiles.h"

namespace {

TEST(HeaderPath, ThreeCharacterExtensionIsReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {"LEVL2001.DAT", "LEVL2001.hdr"},
        {"/maps/LEVL2099.DAT", "/maps/LEVL2099.hdr"},
        {"C:\\maps\\LEVL2099.DAT", "C:\\maps\\LEVL2099.hdr"},
        {"/maps/level", "/maps/level.hdr"},
        {"C:\\maps\\level", "C:\\maps\\level.hdr"},
        {"/maps/level.data", "/maps/level.data.hdr"},
        {"/maps.old/level", "/maps.old/level.hdr"},
        {"/maps/.dat", "/maps/.dat.hdr"},
        {"a.b", "a.b.hdr"},
    };
    for (const auto& [level, header] : cases) EXPECT_EQ(files::headerPathFor(level), header) << level;
}

TEST(ScriptBytes, CutAtTheFirstZeroByte) {
    const auto script = files::scriptFromFileBytes(std::string("AB\r\n\0C", 6));
    EXPECT_EQ(script.text, "AB\r\n");
    EXPECT_FALSE(script.truncated);
}

TEST(ScriptBytes, AtMostTenThousandBytes) {
    EXPECT_EQ(files::scriptFromFileBytes("").text, "");
    const auto exact = files::scriptFromFileBytes(std::string(10000, 'x'));
    EXPECT_EQ(exact.text.size(), 10000u);
    EXPECT_FALSE(exact.truncated);
    const auto longer = files::scriptFromFileBytes(std::string(12000, 'x'));
    EXPECT_EQ(longer.text.size(), 10000u);
    EXPECT_TRUE(longer.truncated);
    // A 0 byte beyond the limit does not count.
    const auto lateZero = files::scriptFromFileBytes(std::string(10000, 'x') + std::string(1, '\0'));
    EXPECT_EQ(lateZero.text.size(), 10000u);
    EXPECT_FALSE(lateZero.truncated);
}

TEST(ScriptLineEnds, EveryLineEndAPersonSeesBecomesCrLf) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"PLAYERS=2", "PLAYERS=2"},
        {"A\r\nB\r\n", "A\r\nB\r\n"},
        {"A\nB\n", "A\r\nB\r\n"},
        {"A\nB\r\nC\n", "A\r\nB\r\nC\r\n"},
        {"A\rB\r", "A\r\nB\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"A\r\r\nB", "A\r\n\r\nB"},
        {"A\n\rB", "A\r\n\r\nB"},
        {"\r", "\r\n"},
        // Every other byte passes unchanged.
        {std::string("A\tB\xa0\x85\x0c", 6), std::string("A\tB\xa0\x85\x0c", 6)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(files::withScriptLineEnds(text), expected) << text;
}

// The fault this mends: a comment line ended by LF swallowed the whole script,
// which then ran as one skipped line to an empty sea and "Script Processing OK".
TEST(ScriptLineEnds, AnLfScriptRunsAsItsCrLfTwin) {
    const std::string lf = "// two islands\nPLAYERS=2\nISLAND=2,0,20,200,10,10,117,117\nSTATS=ON\n";
    const std::string crlf = "// two islands\r\nPLAYERS=2\r\nISLAND=2,0,20,200,10,10,117,117\r\nSTATS=ON\r\n";
    Generator generator;
    const GenerationResult asRead = generator.generateMap(lf, 0, RunOptions::withSeed(5));
    const GenerationResult converted = generator.generateMap(files::withScriptLineEnds(lf), 0, RunOptions::withSeed(5));
    const GenerationResult twin = generator.generateMap(crlf, 0, RunOptions::withSeed(5));
    EXPECT_EQ(asRead.statistics.land, 0);  // one comment line: nothing made
    EXPECT_GT(twin.statistics.land, 0);
    EXPECT_EQ(converted.level, twin.level);
    EXPECT_EQ(converted.header, twin.header);
    EXPECT_EQ(converted.statsText, twin.statsText);
}

}  // namespace
