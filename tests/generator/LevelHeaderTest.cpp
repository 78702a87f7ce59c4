// Header fields and the little-endian byte helpers.

#include <gtest/gtest.h>

#include "PhaseHarness.h"
#include "RunScript.h"
#include "ScriptFault.h"
#include "level/LevelHeader.h"

namespace {

TEST(ByteHelpers, LittleEndianTwoComplement) {
    // Bytes run least significant first. 0x01020304 gives 4, 3, 2, 1. 300 = 0x012C gives 44, 1.
    // Negative values use two's complement, so -2 gives 254, 255.
    EXPECT_EQ(longToBytes(1), (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(longToBytes(-1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(longToBytes(0x01020304), (std::array<std::uint8_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(integerToBytes(300), (std::array<std::uint8_t, 2>{44, 1}));
    EXPECT_EQ(integerToBytes(-2), (std::array<std::uint8_t, 2>{254, 255}));
}

TEST(WriteHeader, LevelValuesAreTakenModulo256) {
    // 300 mod 256 = 44 goes to byte 96, the player count 4 to byte 88, and a false god flag leaves
    // byte 98 at zero.
    const std::string header = level::writeHeader({300, 255, 0, 0}, 4, false);
    EXPECT_EQ(static_cast<unsigned char>(header[96]), 44);
    EXPECT_EQ(static_cast<unsigned char>(header[97]), 255);
    EXPECT_EQ(static_cast<unsigned char>(header[88]), 4);
    EXPECT_EQ(header[98], 0);
}

TEST(WriteHeader, NegativeLevelValueFaults) { EXPECT_THROW(level::writeHeader({1, -1, 5, 5}, 1, true), ScriptFault); }

TEST(WriteHeader, NegativeLevelValueLeavesTheRunsHeaderUnwritten) {
    PhaseHarness harness(1);
    // The fault is thrown while the header is written. The run's header therefore stays all zero,
    // even though SPIRIT and GOD came before the failing line.
    harness.processScript(crlf({"SPIRIT=5", "GOD=ON", "LANDSCAPE=1,-1"}));
    EXPECT_TRUE(harness.status().failed);
    EXPECT_EQ(harness.state->header, std::string(616, '\0'));
}

}  // namespace
