// Object slots: where records land, their position bytes, object numbers and
// the limit of 2000 records.

#include "GeneratorAccess.h"
#include "ScriptFault.h"

#include <gtest/gtest.h>

namespace {

using Access = clsRMGTestAccess;

unsigned char at(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

class AddObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Access::reset(generator); }
    void add(std::uint8_t x, std::uint8_t y, std::uint8_t model = 1) {
        ObjectRecord record{};
        record[0] = model;
        record[1] = 1;
        record[3] = 33;
        record[4] = 99;
        record[5] = 55;
        record[6] = 99;
        record[54] = 77;
        Access::addObject(generator, x, y, record);
    }
    clsRMG generator;
};

TEST_F(AddObjectTest, FirstRecordLandsInSlotOneWithPositionBytes) {
    add(10, 20);
    EXPECT_EQ(at(generator.Map, 82042), 1);
    EXPECT_EQ(at(generator.Map, 82042 + 3), 33);  // caller's bytes 3 and 5 are kept
    EXPECT_EQ(at(generator.Map, 82042 + 4), 20);  // 2 * x replaces the caller's 99
    EXPECT_EQ(at(generator.Map, 82042 + 5), 55);
    EXPECT_EQ(at(generator.Map, 82042 + 6), 2 * (127 - 20));
    EXPECT_EQ(at(generator.Map, 82042 + 54), 77);
    EXPECT_EQ(Access::objectNumber(generator), 2);
    EXPECT_EQ(at(generator.Map, 82041), 0);  // slot 0 is never written
}

TEST_F(AddObjectTest, CornerCells) {
    add(0, 127);
    add(127, 0);
    EXPECT_EQ(at(generator.Map, 82042 + 4), 0);
    EXPECT_EQ(at(generator.Map, 82042 + 6), 0);
    EXPECT_EQ(at(generator.Map, 82097 + 4), 254);
    EXPECT_EQ(at(generator.Map, 82097 + 6), 254);
}

TEST_F(AddObjectTest, TheLimitIs2000Records) {
    for (int i = 0; i < 2000; ++i) add(1, 1);
    EXPECT_FALSE(generator.Scripterr);
    EXPECT_EQ(at(generator.Map, 191987), 1);
    EXPECT_EQ(Access::objectNumber(generator), 2001);
    const std::string before = generator.Map;

    add(2, 2, 9);
    EXPECT_EQ(generator.Map, before);
    EXPECT_TRUE(generator.Scripterr);
    EXPECT_TRUE(Access::objectsFull(generator));
    EXPECT_EQ(generator.ScriptError, "More than 2000 objects generated! ");

    generator.ScriptError = "unchanged";
    add(3, 3, 9);
    EXPECT_EQ(generator.ScriptError, "unchanged");
    EXPECT_EQ(generator.Map, before);
    EXPECT_EQ(Access::objectBytes(generator), 2000 * 55);
}

TEST_F(AddObjectTest, CellsOutsideTheGridFault) {
    EXPECT_THROW(add(128, 0), ScriptFault);
    EXPECT_THROW(add(0, 128), ScriptFault);
    EXPECT_EQ(generator.ObjectCount(), 0);
}

}  // namespace
