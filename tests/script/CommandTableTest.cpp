// The command table: every command is one complete row, a line written as the
// keyword followed by "=" has its value exactly at the command's value column,
// the help an editor shows is the rows', and a table built from a row the
// library has never seen is run and checked like the real one.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "PhaseHarness.h"
#include "script/CheckContext.h"
#include "script/CommandHelp.h"
#include "script/CommandTable.h"
#include "script/ScriptChecker.h"

namespace {

using script::Command;

// Lookup goes by a row's two letters (findCommand("IS") finds ISLAND elsewhere), so each row's
// letters must be the first two of its keyword and no two rows may share them. The value column
// counts from 1: for "ZAP", Z, A and P take columns 1 to 3, "=" takes 4 and the value starts at 5,
// which is the keyword's size plus 2.
TEST(CommandTable, KeywordAndEqualsSignEndJustBeforeTheValueColumn) {
    std::set<std::string_view> letters;
    for (const Command& command : script::commands()) {
        EXPECT_EQ(command.keyword.substr(0, 2), command.letters);
        EXPECT_EQ(static_cast<int>(command.keyword.size()) + 2, command.valueColumn) << command.keyword;
        EXPECT_EQ(command.parameters.empty(), command.valueKind != script::ValueKind::ParameterList) << command.keyword;
        EXPECT_LE(command.parameters.size(), 12u);
        EXPECT_TRUE(letters.insert(command.letters).second) << command.letters;
        // The pointer comparison requires lookup to hand back the table's own row, not a copy of
        // it.
        EXPECT_EQ(script::findCommand(std::string(command.keyword) + "=1"), &command);
    }
    // "XY" matches no row's letters, and "I" has only one letter, so neither finds anything.
    EXPECT_EQ(script::findCommand("XY=1"), nullptr);
    EXPECT_EQ(script::findCommand("I"), nullptr);
}

// Keywords must be unique across the table, every row needs a summary, a run handler and a line
// check, and parameter names must be unique within their row.
TEST(CommandTable, EveryRowIsComplete) {
    std::set<std::string_view> keywords;
    for (const Command& command : script::commands()) {
        SCOPED_TRACE(command.keyword);
        EXPECT_TRUE(keywords.insert(command.keyword).second);
        EXPECT_FALSE(command.summary.empty());
        EXPECT_NE(command.run, nullptr);
        EXPECT_NE(command.checks.line, nullptr);
        std::set<std::string_view> names;
        for (std::size_t k = 0; k < command.parameters.size(); ++k) {
            const script::Parameter& parameter = command.parameters[k];
            // Positions count from 1 in list order: the entry at index 0 is position 1, as Zap's
            // amount is, and index 1 is position 2, as its x is.
            EXPECT_EQ(parameter.position, static_cast<int>(k) + 1) << parameter.name;
            EXPECT_FALSE(parameter.name.empty());
            EXPECT_TRUE(names.insert(parameter.name).second) << parameter.name;
            // A low equal to the high passes, so a range may hold a single value.
            EXPECT_LE(parameter.range.low, parameter.range.high) << parameter.name;
        }
    }
}

// A rectangle's corners are read from the line by their place in the list.
TEST(CommandTable, RectangleCornersAreParametersOfTheirOwnRow) {
    int rectangles = 0;
    for (const Command& command : script::commands()) {
        if (!command.rectangle) continue;
        ++rectangles;
        // Corners are whole Parameter values, not indices, so each one's position must point back
        // at a list entry with the same name.
        const script::Corners& corners = command.rectangle->corners;
        for (const script::Parameter& corner : {corners.xMin, corners.yMin, corners.xMax, corners.yMax}) {
            // Assert first so the index below stays in range; with 1-based positions, position 5
            // is list index 4.
            ASSERT_LE(corner.position, static_cast<int>(command.parameters.size())) << command.keyword;
            EXPECT_EQ(command.parameters[static_cast<std::size_t>(corner.position - 1)].name, corner.name)
                << command.keyword;
        }
    }
    // Six rows have a rectangle, the same six to which rectangleParameter gives a nonzero
    // position; adding or dropping one means changing this count.
    EXPECT_EQ(rectangles, 6);
}

TEST(CommandHelp, ListsEveryRowInTheTablesOrder) {
    const std::vector<script::CommandHelp> help = script::commandHelp();
    const auto rows = script::commands();
    ASSERT_EQ(help.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(help[i].keyword, rows[i].keyword);
        EXPECT_EQ(help[i].summary, rows[i].summary);
        // Equal data() pointers mean the help entry views the row's own parameter array.
        EXPECT_EQ(help[i].parameters.data(), rows[i].parameters.data()) << rows[i].keyword;
        EXPECT_EQ(help[i].parameters.size(), rows[i].parameters.size()) << rows[i].keyword;
        EXPECT_TRUE(help[i].usage.starts_with(std::string(rows[i].keyword) + "=")) << help[i].usage;
    }
}

// Usage strings go into a set so each expected form is looked up regardless of table order; a text
// value shows as "text", an on/off value as "ON|OFF", and a list as its parameter names joined by
// commas.
TEST(CommandHelp, UsageShowsTheValueOrTheParameterNames) {
    std::set<std::string> usages;
    for (const script::CommandHelp& command : script::commandHelp()) usages.insert(command.usage);
    for (const char* usage : {"VERSION=text", "STATS=ON|OFF", "SPIRIT=number", "PLAYERS=players",
                              "ISLAND=count,shape,size,height,x1,y1,x2,y2",
                              "HEAD=kind,radius,value3,value4,value5,choice1,choice2,choice3,xMin,yMin,xMax,yMax"})
        EXPECT_TRUE(usages.contains(usage)) << usage;
}

// A made-up command, ZAP=amount,x, in a table of its own.
struct Zap {
    static constexpr script::CountParameter amount{1, "amount", script::ParameterMeaning::Count, {1, 9}};
    static constexpr script::DrawnParameter x{2, "x", script::ParameterMeaning::X, {0, 127}};
    static constexpr std::array<script::Parameter, 2> list{amount, x};
};

// The handler records the value text it was given, so the test can see both that it ran and what
// it received.
void runZap(script::LineContext& line, const std::string& value) { line.carried.description = "zapped " + value; }

// The warning is raised only when drawn() yields a range for x. "ZAP=3,RND(1-5)" gives "can be 1
// to 5", while "ZAP=1" has no x and gets only the missing-value finding.
void checkZap(script::check::LineCheck& line, script::check::RunState&) {
    if (const auto x = line.drawn(Zap::x, script::check::Chance::Certain))
        line.warning(Zap::x, "can be " + script::check::rangeText(*x));
}

constexpr std::array<Command, 1> zapTable{{
    {.letters = "ZA",
     .keyword = "ZAP",
     .summary = "a command only this test knows",
     .valueColumn = 5,
     .valueKind = script::ValueKind::ParameterList,
     .parameters = Zap::list,
     .run = runZap,
     .checks = {checkZap, script::LaterLine::Replaces}},
}};

TEST(CommandTable, ARowOfItsOwnIsRunWithItsHandler) {
    PhaseHarness harness;
    // The lowercase keyword and the blanks are still matched. The value reaches the handler with
    // the blank after the comma gone.
    EXPECT_TRUE(script::runLine(harness.context, " zap = 3, RND(1-5)", zapTable));
    EXPECT_EQ(harness.carried.description, "zapped 3,RND(1-5)");
    // Only the commands of the table given are known.
    EXPECT_FALSE(script::runLine(harness.context, "ISLAND=1,2,0,150,0,0,127,127", zapTable));
}

TEST(CommandTable, ARowOfItsOwnIsCheckedWithItsRules) {
    // The findings come back in the order the expected vector lists them, the replacement note
    // first.
    const auto diagnostics = script::checkScript("ZAP=3,RND(1-5)\r\nZAP=1", 0, zapTable);
    std::vector<std::string> described;
    for (const script::Diagnostic& diagnostic : diagnostics)
        described.push_back(std::to_string(diagnostic.line) + ": " + script::describe(diagnostic));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "1: replaced by line 2: only the last ZAP line counts",
                             "1: ZAP parameter 2, x: can be 1 to 5",
                             "2: ZAP parameter 2, x: missing: ZAP takes 2 values (amount, x) and this line gives 1",
                         }));
    // Suggestions come from the table passed in: with ZAP as its only row, the unknown ISLAND is
    // answered with ZAP.
    EXPECT_TRUE(script::describe(script::checkScript("ISLAND=1", 0, zapTable).front()).ends_with("did you mean ZAP?"));
}

}  // namespace
