// The command table's own consistency: a line written as the keyword followed
// by "=" has its value exactly at the command's value column, and every row
// can be carried out.

#include <gtest/gtest.h>

#include <set>

#include "script/CommandTable.h"

TEST(CommandTable, KeywordAndEqualsSignEndJustBeforeTheValueColumn) {
    std::set<std::string_view> letters;
    for (const script::Command& command : script::commands()) {
        EXPECT_EQ(command.keyword.substr(0, 2), command.letters);
        EXPECT_EQ(static_cast<int>(command.keyword.size()) + 2, command.valueColumn) << command.keyword;
        EXPECT_EQ(command.parameters.empty(), command.valueKind != script::ValueKind::ParameterList) << command.keyword;
        EXPECT_LE(command.parameters.size(), 12u);
        EXPECT_TRUE(letters.insert(command.letters).second) << command.letters;
        EXPECT_EQ(script::findCommand(std::string(command.keyword) + "=1"), &command);
    }
    EXPECT_EQ(script::findCommand("XY=1"), nullptr);
    EXPECT_EQ(script::findCommand("I"), nullptr);
}

TEST(CommandTable, EveryCommandHasAHandler) {
    for (const script::Command& command : script::commands()) EXPECT_NE(command.run, nullptr) << command.keyword;
}
