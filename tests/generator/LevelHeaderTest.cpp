// Header fields and the little-endian byte helpers.

#include "GeneratorAccess.h"
#include "LevelHeader.h"
#include "ScriptFault.h"

#include <gtest/gtest.h>

namespace {

using Access = clsRMGTestAccess;

TEST(ByteHelpers, LittleEndianTwoComplement) {
    EXPECT_EQ(LongToBytes(1), (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(LongToBytes(-1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(LongToBytes(0x01020304), (std::array<std::uint8_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(IntegerToBytes(300), (std::array<std::uint8_t, 2>{44, 1}));
    EXPECT_EQ(IntegerToBytes(-2), (std::array<std::uint8_t, 2>{254, 255}));
}

TEST(WriteHeader, LevelValuesAreTakenModulo256) {
    clsRMG generator;
    Access::reset(generator, 4);
    Access::writeHeader(generator, 300, 255, 0, 0, false);
    EXPECT_EQ(static_cast<unsigned char>(generator.Header[96]), 44);
    EXPECT_EQ(static_cast<unsigned char>(generator.Header[97]), 255);
    EXPECT_EQ(static_cast<unsigned char>(generator.Header[88]), 4);
    EXPECT_EQ(generator.Header[98], 0);
}

TEST(WriteHeader, NegativeLevelValueFaultsBeforeWritingAnything) {
    clsRMG generator;
    Access::reset(generator, 1);
    EXPECT_THROW(Access::writeHeader(generator, 1, -1, 5, 5, true), ScriptFault);
    EXPECT_EQ(generator.Header, std::string(616, '\0'));
}

}  // namespace
