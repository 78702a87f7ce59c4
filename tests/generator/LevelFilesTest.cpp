// The header path rule and how script file bytes are read.

#include "level/LevelFiles.h"

#include <gtest/gtest.h>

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

}  // namespace
