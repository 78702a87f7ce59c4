// Quick fixes: each is read from a real diagnostic of the checker, applied,
// and the script checked again, so a fix that stops matching the checker's
// words, or that does not cure what it names, fails here.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "RunScript.h"
#include "script/QuickFix.h"
#include "script/ScriptChecker.h"

namespace {

struct FixCase {
    const char* name;
    std::string line;
    std::optional<std::string> label;  // of the first fix the script's diagnostics offer
    std::string fixed;                 // the line after it
};

class QuickFixes : public ::testing::TestWithParam<FixCase> {};

TEST_P(QuickFixes, DoWhatTheDiagnosticSaysAndCureIt) {
    const FixCase& c = GetParam();
    const std::string script = crlf({"PLAYERS=1", c.line.c_str()});
    std::optional<script::QuickFix> fix;
    std::string cured;
    for (const script::Diagnostic& diagnostic : script::checkScript(script, 1)) {
        fix = script::quickFixFor(diagnostic, script);
        cured = diagnostic.message;
        if (fix) break;
    }
    ASSERT_EQ(fix.has_value(), c.label.has_value()) << (fix ? fix->label : cured);
    if (!fix) return;
    EXPECT_EQ(fix->label, *c.label);
    std::string fixedScript = script;
    fixedScript.replace(fix->from, fix->to - fix->from, fix->insert);
    EXPECT_EQ(fixedScript, crlf({"PLAYERS=1", c.fixed.c_str()}));
    for (const script::Diagnostic& diagnostic : script::checkScript(fixedScript, 1))
        EXPECT_NE(diagnostic.message, cured) << "still there after the fix";
}

INSTANTIATE_TEST_SUITE_P(
    Diagnostics, QuickFixes,
    ::testing::Values(
        FixCase{"MisspeltCommand", "ILSAND=1,1,20,100,10,10,60,60", "Change to ISLAND",
                "ISLAND=1,1,20,100,10,10,60,60"},
        FixCase{"MisspeltCommandIndented", "  Ilsand=1,1,20,100,10,10,60,60", "Change to ISLAND",
                "  ISLAND=1,1,20,100,10,10,60,60"},
        FixCase{"MisspeltKeyword", "ISLND=1,1,20,100,10,10,60,60", "Write ISLAND=", "ISLAND=1,1,20,100,10,10,60,60"},
        FixCase{"KeywordWithoutEquals", "ISLAND 1,1,20,100,10,10,60,60",
                "Write ISLAND=", "ISLAND=1,1,20,100,10,10,60,60"},
        FixCase{"KeywordOfAText", "DESCRIPTON = a level", "Write DESCRIPTION=", "DESCRIPTION= a level"},
        // A text's value is counted from the line's first character: blanks before the keyword go too.
        FixCase{"IndentedText", "  AUTHOR=me", "Write AUTHOR=", "AUTHOR=me"},
        FixCase{"ReversedRange", "TREES=2,RND(50-10),0,60,60", "Write RND(10-50)", "TREES=2,RND(10-50),0,60,60"},
        FixCase{"BareRange", "ISLAND=1,1,20,5-10,10,10,60,60", "Write RND(5-10)",
                "ISLAND=1,1,20,RND(5-10),10,10,60,60"},
        FixCase{"RoundedValue", "ISLAND=1,1,20.5,100,10,10,60,60", "Write 20", "ISLAND=1,1,20,100,10,10,60,60"},
        FixCase{"RoundedWholeNumber", "HUGE=12.5", "Write 12", "HUGE=12"},
        FixCase{"CountIsNotDrawn", "ISLAND=RND(2-4),1,20,100,10,10,60,60", "Write 2", "ISLAND=2,1,20,100,10,10,60,60"},
        FixCase{"DensityIsNotDrawn", "TREES=RND(1.5-3),0,0,60,60", "Write 1.5", "TREES=1.5,0,0,60,60"},
        FixCase{"IgnoredValues", "SMOOTH=2, 3,4", "Remove the ignored values", "SMOOTH=2"},
        // Nothing is offered where the checker names no single edit.
        FixCase{"OutOfRange", "RSITE=7,3,8,10,10,60,60", std::nullopt, ""},
        FixCase{"TwoWordsBeforeTheValue", "DESCRIPTON Hello", std::nullopt, ""},
        FixCase{"EqualsAfterAnotherWord", "ISLAND2=1,1,20,100,10,10,60,60", std::nullopt, ""}),
    CaseName{});

}  // namespace
