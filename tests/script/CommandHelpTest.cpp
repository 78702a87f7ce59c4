// The words an editor shows for each command: every command has them, and
// no usual range is one the checker says must fail the line.

#include <gtest/gtest.h>

#include <string>

#include "script/CommandHelp.h"
#include "script/CommandSyntax.h"
#include "script/ScriptChecker.h"

namespace {

TEST(CommandHelp, EveryCommandIsSummarised) {
    for (const script::CommandSyntax& command : script::commands())
        EXPECT_FALSE(script::commandSummary(command).empty()) << command.keyword;
}

// A line with every parameter at the low end of its usual range, then one at
// the high end, draws no error. (Where a value may fail on some seeds, as a
// site's box near the edge does, the checker warns; a range cannot say it.)
TEST(CommandHelp, UsualRangesPassTheChecker) {
    for (const script::CommandSyntax& command : script::commands()) {
        if (command.parameters.empty()) continue;
        for (const bool high : {false, true}) {
            std::string line = std::string(command.keyword) + "=";
            for (std::size_t k = 0; k < command.parameters.size(); ++k) {
                const script::ValueRange range = script::usualRange(command.parameters[k].meaning);
                if (k > 0) line += ',';
                line += std::to_string(high ? range.high : range.low);
            }
            // Land everywhere first, so that every placement can find some.
            const std::string script = "PLAYERS=4\r\nISLAND=1,2,0,50,0,0,127,127\r\n" + line;
            for (const script::Diagnostic& diagnostic : script::checkScript(script, 4))
                EXPECT_NE(diagnostic.severity, script::Severity::Error) << line << ": " << script::describe(diagnostic);
        }
    }
}

}  // namespace
