// The first byte that says a script file is not text, and where it is.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "files/ScriptEncoding.h"

namespace {

using namespace std::string_literals;

// One row of the table: the bytes to scan and the first sign they are not text. The offset counts
// from 0, while the line and column count from 1, so on the first line the column is the offset
// plus 1.
struct EncodingCase {
    const char* name;
    std::string bytes;
    std::size_t offset;
    int line;
    int column;
    const char* what;
};

class NotTextBytes : public ::testing::TestWithParam<EncodingCase> {};

// Every row must yield a finding, and all four of its parts are compared, not just the offset.
TEST_P(NotTextBytes, AreFoundWhereTheyStart) {
    const EncodingCase& expected = GetParam();
    const auto found = files::findNotText(expected.bytes);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->offset, expected.offset);
    EXPECT_EQ(found->line, expected.line);
    EXPECT_EQ(found->column, expected.column);
    EXPECT_EQ(found->what, expected.what);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, NotTextBytes,
    ::testing::Values(EncodingCase{"Utf16LittleEndianMark", "\xFF\xFEP\0"s, 0, 1, 1, "a UTF-16 byte order mark"},
                      EncodingCase{"Utf16BigEndianMark", "\xFE\xFF\0P"s, 0, 1, 1, "a UTF-16 byte order mark"},
                      EncodingCase{"Utf32LittleEndianMark", "\xFF\xFE\0\0P\0\0\0"s, 0, 1, 1,
                                   "a UTF-32 byte order mark"},
                      EncodingCase{"Utf32BigEndianMark", "\0\0\xFE\xFF\0\0\0P"s, 0, 1, 1, "a UTF-32 byte order mark"},
                      EncodingCase{"Utf16LittleEndian", "P\0L\0A\0"s, 1, 1, 2, "UTF-16 text"},
                      EncodingCase{"Utf16BigEndian", "\0P\0L"s, 0, 1, 1, "UTF-16 text"},
                      EncodingCase{"Utf32LittleEndian", "P\0\0\0L\0\0\0"s, 1, 1, 2, "UTF-32 text"},
                      EncodingCase{"OnlyZeros", std::string(100, '\0'), 0, 1, 1, "a 0 byte"},
                      // CR LF, LF and CR alone each end one line.
                      EncodingCase{"ZeroAfterEveryLineEnd", "a\r\nb\nc\rde\0"s, 9, 4, 3, "a 0 byte"},
                      EncodingCase{"Escape", "PLAYERS=3\x1B[0m"s, 9, 1, 10, "the control byte 0x1B"},
                      EncodingCase{"Delete", "//\x7F"s, 2, 1, 3, "the control byte 0x7F"}),
    CaseName{});

// Bytes above 0x7F, tab, form feed, vertical tab, CR LF and a trailing 0x1A all pass as text, as
// do an empty script and a long one.
TEST(ScriptText, EightBitTextIsText) {
    for (const std::string& text :
         {""s, "PLAYERS=3\r\n"s, "// caf\xE9 \xA9 \xFF\tx\f\v\n"s, "ISLAND=1\x1A"s, std::string(20000, '/')})
        EXPECT_FALSE(files::findNotText(text)) << text;
}

// Only a 0 byte gets the note that reading stops there; any other control byte is named by its hex
// value and offset alone.
TEST(ScriptText, DescriptionNamesTheOffsetAndWhatFollows) {
    EXPECT_EQ(files::findNotText("ab\0"s)->describe(), "a 0 byte at offset 2; the script is read only up to it");
    EXPECT_EQ(files::findNotText("ab\x01"s)->describe(), "the control byte 0x01 at offset 2");
}

}  // namespace
