// Object slots: where records land, their position bytes, object numbers and
// the limit of 2000 records.

#include <gtest/gtest.h>

#include "ScriptFault.h"
#include "level/LevelImage.h"

namespace {

// Read as unsigned so that values above 127, such as 254, compare as numbers.
unsigned char at(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

class AddObjectTest : public ::testing::Test {
protected:
    void add(std::uint8_t x, std::uint8_t y, std::uint8_t model = 1) { add(x, y, model, status); }
    // 99 in bytes 4 and 6 shows that addObject overwrites them with the position, while 33, 55 and
    // 77 must survive unchanged.
    void add(std::uint8_t x, std::uint8_t y, std::uint8_t model, ScriptStatus& reportTo) {
        ObjectRecord record{};
        record[0] = model;
        record[1] = 1;
        record[3] = 33;
        record[4] = 99;
        record[5] = 55;
        record[6] = 99;
        record[54] = 77;
        image.addObject(x, y, record, reportTo);
    }
    const std::string& bytes() const { return image.bytes(); }

    level::LevelImage image;
    ScriptStatus status;
};

// Slot 1 starts at 82042. For x=10, y=20: byte 4 is 2*10=20 and byte 6 is 2*(127-20)=214. One
// record makes the last object number 2.
TEST_F(AddObjectTest, FirstRecordLandsInSlotOneWithPositionBytes) {
    add(10, 20);
    EXPECT_EQ(at(bytes(), 82042), 1);
    EXPECT_EQ(at(bytes(), 82042 + 3), 33);  // caller's bytes 3 and 5 are kept
    EXPECT_EQ(at(bytes(), 82042 + 4), 20);  // 2 * x replaces the caller's 99
    EXPECT_EQ(at(bytes(), 82042 + 5), 55);
    EXPECT_EQ(at(bytes(), 82042 + 6), 2 * (127 - 20));
    EXPECT_EQ(at(bytes(), 82042 + 54), 77);
    EXPECT_EQ(image.lastObjectNumber(), 2);
    EXPECT_EQ(at(bytes(), 82041), 0);  // slot 0 is never written
}

// The second record starts at 82097, 55 bytes after the first. (0,127) gives 0 and 0; (127,0)
// gives 254 and 254.
TEST_F(AddObjectTest, CornerCells) {
    add(0, 127);
    add(127, 0);
    EXPECT_EQ(at(bytes(), 82042 + 4), 0);
    EXPECT_EQ(at(bytes(), 82042 + 6), 0);
    EXPECT_EQ(at(bytes(), 82097 + 4), 254);
    EXPECT_EQ(at(bytes(), 82097 + 6), 254);
}

// The 2000th record starts at 82042 + 1999*55 = 191987, and the last object number reaches 2001.
TEST_F(AddObjectTest, TheLimitIs2000Records) {
    for (int i = 0; i < 2000; ++i) add(1, 1);
    EXPECT_FALSE(status.failed);
    EXPECT_EQ(at(bytes(), 191987), 1);
    EXPECT_EQ(image.lastObjectNumber(), 2001);
    const std::string before = bytes();

    add(2, 2, 9);
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(status.failed);
    EXPECT_EQ(status.text, "More than 2000 objects generated! ");

    // A second overflow must not write the report again, so the text stays as the test set it.
    status.text = "unchanged";
    add(3, 3, 9);
    EXPECT_EQ(status.text, "unchanged");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(image.objectCount(), 2000);

    // The list is closed: a further record is refused without any report.
    ScriptStatus fresh;
    add(4, 4, 9, fresh);
    EXPECT_FALSE(fresh.failed);
    EXPECT_EQ(fresh.text, "");
    EXPECT_EQ(bytes(), before);
}

// x or y of 128 lies outside the 0..127 grid and throws before any record is counted.
TEST_F(AddObjectTest, CellsOutsideTheGridFault) {
    EXPECT_THROW(add(128, 0), ScriptFault);
    EXPECT_THROW(add(0, 128), ScriptFault);
    EXPECT_EQ(image.objectCount(), 0);
}

}  // namespace
