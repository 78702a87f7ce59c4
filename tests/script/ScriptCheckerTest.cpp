// The checker's diagnostics on scripts with one mistake each: where they
// point, how sure they are, and what they say. Every diagnostic a script gets
// is listed, so a check that fires where it should not fails too.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "Examples.h"
#include "RunScript.h"
#include "RunStop.h"
#include "script/ScriptChecker.h"

namespace {

using script::Severity;

// Severity and mayStopRun are merged into one value, so each expectation compares a single field.
enum class Kind { Error, MayStop, Warning, Note };  // MayStop: a warning that the run may stop there

// line and column count from 1, and column is the byte within the line; parameter is the
// diagnostic's parameter number, 0 where it names none.
struct Expected {
    int line;
    int column;
    Kind kind;
    int parameter;
    std::string fragment;  // part of the message
};

// players is the player choice passed to both checkScript and runScript.
struct CheckCase {
    std::string name;
    std::string script;
    std::uint8_t players;
    std::vector<Expected> expected;
};

// Error and Warning are mapped explicitly; Note and any other severity fall through to Note.
Kind kindOf(const script::Diagnostic& d) {
    switch (d.severity) {
        case Severity::Error:
            return Kind::Error;
        case Severity::Warning:
            return d.mayStopRun ? Kind::MayStop : Kind::Warning;
        case Severity::Note:
            break;
    }
    return Kind::Note;
}

// One line per diagnostic, streamed with every failed expectation, so a failing case shows all
// that the checker said.
std::string listed(const std::vector<script::Diagnostic>& diagnostics) {
    std::string text;
    for (const auto& d : diagnostics)
        text += "  " + std::to_string(d.line) + ":" + std::to_string(d.column) + " " +
                script::severityName(d.severity) + (d.mayStopRun ? " (may stop)" : "") + " " + script::describe(d) +
                "\n";
    return text;
}

// GoogleTest finds this by argument lookup and prints only the case name, not the whole script.
void PrintTo(const CheckCase& tested, std::ostream* out) { *out << tested.name; }

class ScriptChecks : public ::testing::TestWithParam<CheckCase> {};

// The count is checked first, so the index pairing below is valid; fragment only needs to appear
// somewhere in describe().
TEST_P(ScriptChecks, ReportExactlyTheExpectedDiagnostics) {
    const CheckCase& tested = GetParam();
    const auto diagnostics = script::checkScript(tested.script, tested.players);
    ASSERT_EQ(diagnostics.size(), tested.expected.size()) << listed(diagnostics);
    for (std::size_t i = 0; i < diagnostics.size(); ++i) {
        const script::Diagnostic& got = diagnostics[i];
        const Expected& want = tested.expected[i];
        EXPECT_EQ(got.line, want.line) << listed(diagnostics);
        EXPECT_EQ(got.column, want.column) << listed(diagnostics);
        EXPECT_EQ(kindOf(got), want.kind) << listed(diagnostics);
        EXPECT_EQ(got.parameter, want.parameter) << listed(diagnostics);
        EXPECT_NE(script::describe(got).find(want.fragment), std::string::npos) << listed(diagnostics);
    }
    // An error is a line the run cannot get past, whatever the seed.
    for (const auto& error : diagnostics) {
        if (error.severity != Severity::Error) continue;
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const ScriptRun run = runScript(tested.script, tested.players, seed);
            const Stop stop = stopOf(run, tested.script);
            EXPECT_TRUE(stop.kind != Stop::None && stop.line <= error.reportedLine) << run.result;
        }
    }
}

// One island over the whole 0 to 127 map, put before placement lines so that they find land.
const std::string land = "ISLAND=1,2,0,150,0,0,127,127";  // the whole map as land

INSTANTIATE_TEST_SUITE_P(
    Mistakes, ScriptChecks,
    ::testing::Values(
        // Commands and their spelling.
        CheckCase{"UnknownCommandNamesTheNearestKeyword",
                  crlf({"PLAYERS=2", "ILAND=1,2,0,150,0,0,127,127"}),
                  0,
                  {{2, 1, Kind::Error, 0, "did you mean ISLAND?"}}},
        CheckCase{"TabBeforeACommand", crlf({"\tISLAND=1"}), 0, {{1, 1, Kind::Error, 0, "tab"}}},
        CheckCase{"HashComment", crlf({"# a note"}), 0, {{1, 1, Kind::Error, 0, "a comment starts with //"}}},
        CheckCase{"MisspeltKeywordMovesTheValue",
                  crlf({land.c_str(), "TREE=5,0,0,127,127"}),
                  0,
                  {{2, 1, Kind::Warning, 0, "here it reads ',0,0,127,127'"},
                   {2, 7, Kind::Error, 1, "TREES parameter 1, density: empty"}}},
        CheckCase{"FlagValueThatIsNotOn", crlf({"STATS=YES"}), 0, {{1, 7, Kind::Note, 0, "'YES' means off"}}},
        CheckCase{"LaterOptionLineReplacesAnEarlierOne",
                  crlf({"GOD=ON", "GOD=OFF"}),
                  0,
                  {{1, 1, Kind::Note, 0, "replaced by line 2"}}},

        // Parameter counts.
        CheckCase{"SeventhValueMissing",
                  crlf({"PLAYERS=2", land.c_str(), "RSITE=1,4,8,64,64,120"}),
                  0,
                  {{3, 22, Kind::Error, 7, "RSITE parameter 7, yMax: missing: RSITE takes 7 values"}}},
        CheckCase{"ThirteenValues",
                  crlf({"HEAD=1,2,3,4,5,6,7,8,9,10,11,12,13"}),
                  0,
                  {{1, 33, Kind::Error, 13, "Too many parameters! "}}},
        CheckCase{"ElevenIslandValuesIgnoreThree",
                  crlf({"ISLAND=1,2,0,150,0,0,127,127,1,2,3"}),
                  0,
                  {{1, 30, Kind::Warning, 9, "the 3 after them are ignored"}}},
        CheckCase{"EmptyValue", crlf({"HUGE="}), 0, {{1, 6, Kind::Error, 0, "missing"}}},

        // Texts and RND forms.
        CheckCase{
            "TextThatIsNoNumber", crlf({"SPIRIT=lots"}), 0, {{1, 8, Kind::Error, 0, "'lots' is not a whole number"}}},
        CheckCase{"RangeWithoutRnd",
                  crlf({"ISLAND=1,2,5-10,150,0,0,127,127"}),
                  0,
                  {{1, 12, Kind::Error, 3, "write a range as RND(5-10)"}}},
        CheckCase{"RndWithoutDash",
                  crlf({"SMOOTH=RND(5)"}),
                  0,
                  {{1, 8, Kind::Error, 1, "Error in Rnd. Format is RND(1-100)! "}}},
        CheckCase{"RndWithNegativeLowBound",
                  crlf({land.c_str(), "ISLAND=1,2,0,RND(-5-3),0,0,127,127"}),
                  0,
                  {{2, 18, Kind::Error, 4, "no low bound"}}},
        CheckCase{"RndWithItsBoundsSwapped",
                  crlf({land.c_str(), "ISLAND=1,2,RND(40-30),150,0,0,127,127"}),
                  0,
                  {{2, 12, Kind::Warning, 3, "gives 31 to 40"}}},
        CheckCase{"RndWithoutParenthesis",
                  crlf({"SMOOTH=RND1-5"}),
                  0,
                  {{1, 8, Kind::Error, 1, "write RND(low-high) with round brackets"}}},
        CheckCase{"CommentAfterAValue",
                  crlf({"SMOOTH=2 // twice"}),
                  0,
                  {{1, 8, Kind::Error, 1, "a comment must stand on a line of its own"}}},
        CheckCase{"HalfIsRoundedToEven", crlf({"SMOOTH=2.5"}), 0, {{1, 8, Kind::Note, 1, "rounded to 2"}}},
        CheckCase{
            "CountAsRnd", crlf({"ISLAND=RND(2-5),2,0,150,0,0,127,127"}), 0, {{1, 8, Kind::Warning, 1, "always 2"}}},
        CheckCase{"DensityAsRnd",
                  crlf({land.c_str(), "TREES=RND(2-5),0,0,127,127"}),
                  0,
                  {{2, 7, Kind::Warning, 1, "only the low bound 2 is used"}}},
        CheckCase{
            "ValuesOfACountOfZeroAreNotRead", crlf({"ISLAND=0,junk"}), 0, {{1, 8, Kind::Note, 1, "makes no island"}}},

        // Values the command cannot use.
        CheckCase{"LowerCoordinateBelowTheMapIsClamped",
                  crlf({land.c_str(), "WILDIES=2,-5,0,127,127"}),
                  0,
                  {{2, 11, Kind::Warning, 2, "used as 0"}}},
        CheckCase{"UpperCoordinateOffTheMap",
                  crlf({land.c_str(), "TREES=2,0,0,127,-5"}),
                  0,
                  {{2, 17, Kind::Error, 5, "outside the map"}}},
        CheckCase{"RectangleIslandPastTheEdgeAsWritten",
                  crlf({"ISLAND = 1, 2, 0, 150, 0, 0, 127, 130"}),
                  0,
                  {{1, 35, Kind::Error, 8, "ISLAND parameter 8, y2: 130 lies outside the map"}}},
        CheckCase{"BlobIslandPastTheEdgeMayStop",
                  crlf({"ISLAND=1,0,10,150,0,0,127,130"}),
                  0,
                  {{1, 27, Kind::MayStop, 8, "outside the map"}}},
        CheckCase{"RecordByte",
                  crlf({land.c_str(), "OBJECT=1,300,1,1,0,0,127,127"}),
                  0,
                  {{2, 10, Kind::Error, 2, "write 0 to 255"}}},
        CheckCase{"SevenPlayers", crlf({"PLAYERS=7"}), 0, {{1, 9, Kind::Warning, 1, "1 to 4 players"}}},
        CheckCase{"PlayerCountNoByte", crlf({"PLAYERS=300"}), 0, {{1, 9, Kind::Error, 1, "cannot be stored"}}},
        CheckCase{"PlayersLineNotReadWhenACountIsChosen",
                  crlf({"PLAYERS=300"}),
                  2,
                  {{1, 9, Kind::Warning, 1, "read only when '?' is chosen"}}},
        CheckCase{"NegativeLevelValueFailsAtTheHeader",
                  crlf({"LANDSCAPE=-1,0"}),
                  0,
                  {{1, 11, Kind::Error, 1, "reported as line 3"}}},
        CheckCase{"OnlyTheLastLandscapeLineReachesTheHeader",
                  crlf({"LANDSCAPE=-1,0", "LANDSCAPE=1,0"}),
                  0,
                  {{1, 1, Kind::Note, 0, "replaced by line 2"}}},
        CheckCase{"StoneHeadRadiusCoveringTheMap",
                  crlf({land.c_str(), "HEAD=1,200,1,1,5,1,1,1,0,0,127,127"}),
                  2,
                  {{2, 8, Kind::Error, 2, "Insufficient land for Stonehead! "}}},
        CheckCase{"StoneHeadChoiceMayBeNoByte",
                  crlf({land.c_str(), "HEAD=1,12,1,1,5,300,2,3,0,0,127,127"}),
                  0,
                  {{2, 17, Kind::MayStop, 6, "stored as a byte"}}},
        CheckCase{"StoneHeadChoiceChainAlwaysEndsOnNoByte",
                  crlf({land.c_str(), "HEAD=1,12,1,1,5,2,3,300,0,0,127,127"}),
                  0,
                  {{2, 21, Kind::Error, 8, "stored as a byte"}}},
        CheckCase{"StoneHeadChoiceJunkMayStop",
                  crlf({land.c_str(), "HEAD=1,12,1,1,5,abc,2,3,0,0,127,127"}),
                  0,
                  {{2, 17, Kind::MayStop, 6, "'abc' is not a number"}}},

        // Reincarnation sites.
        CheckCase{"SitesWithoutAPlayersLine",
                  crlf({land.c_str(), "RSITE=0,4,8,14,14,52,52"}),
                  0,
                  {{2, 1, Kind::Warning, 0, "no PLAYERS line"}}},
        CheckCase{"SiteBoxOneCellFromTheEdge",
                  crlf({"PLAYERS=2", land.c_str(), "RSITE=0,4,8,1,14,52,52"}),
                  0,
                  {{3, 13, Kind::MayStop, 4, "x = 1 to 2"}}},
        CheckCase{"SiteBoxInTheRefusedCorner",
                  crlf({"PLAYERS=2", land.c_str(), "RSITE=0,4,8,4,4,15,15"}),
                  0,
                  {{3, 7, Kind::Warning, 0, "no cell of this box can take a site"}}},
        CheckCase{"SiteBoxesTooClose",
                  crlf({"PLAYERS=2", land.c_str(), "RSITE=0,4,8,40,40,44,44", "RSITE=1,4,8,50,50,54,54"}),
                  0,
                  {{4, 7, Kind::Warning, 0, "refuses every cell of this box"}}},
        CheckCase{"SameSitePlayerTwice",
                  crlf({"PLAYERS=2", land.c_str(), "RSITE=0,4,8,14,14,52,52", "RSITE=0,4,8,75,75,113,113"}),
                  0,
                  {{4, 7, Kind::Warning, 1, "player 0 already got a site on line 3"}}},
        CheckCase{"SiteBeforeAnyLand",
                  crlf({"PLAYERS=2", "RSITE=0,4,8,14,14,52,52", land.c_str()}),
                  0,
                  {{2, 1, Kind::Error, 0, "Insufficient land for SOR! "}}},
        CheckCase{"SiteLineBeyondThePlayerCount",
                  crlf({"PLAYERS=1", land.c_str(), "RSITE=0,4,8,14,14,52,52", "RSITE=1,4,8,abc,75,113,113"}),
                  0,
                  {{4, 1, Kind::Warning, 0, "only the first RSITE line places a site"},
                   {4, 13, Kind::Warning, 4, "carried out only with more players"}}},
        CheckCase{"SiteLineOfAChosenPlayerCount",
                  crlf({"PLAYERS=1", land.c_str(), "RSITE=0,4,8,14,14,52,52", "RSITE=1,4,8,abc,75,113,113"}),
                  2,
                  {{4, 13, Kind::Error, 4, "'abc' is not a number"}}},
        CheckCase{"SitePlayerOutOfRange",
                  crlf({"PLAYERS=1", land.c_str(), "RSITE=4,4,8,14,14,52,52"}),
                  0,
                  {{3, 7, Kind::Error, 1, "player numbers are 0 to 3"}}},

        // Other placements.
        CheckCase{"ObjectsBeforeAnyLand",
                  crlf({"OBJECT=1,1,1,1,0,0,127,127"}),
                  0,
                  {{1, 1, Kind::Error, 0, "Insufficient land for custom object! "}}},
        CheckCase{
            "TreesBeforeAnyLand", crlf({"TREES=2,0,0,127,127"}), 0, {{1, 1, Kind::Warning, 0, "places no trees"}}},
        CheckCase{"DensityZeroStillPlacesOne",
                  crlf({land.c_str(), "WILDIES=0,0,0,127,127"}),
                  0,
                  {{2, 9, Kind::Warning, 1, "density 0 still places one"}}},
        CheckCase{"SmoothingHighIslands",
                  crlf({"ISLAND=1,2,0,5000,0,0,127,127", "SMOOTH=1"}),
                  0,
                  {{2, 1, Kind::MayStop, 0, "16 bits"}}},

        // The script as a whole.
        CheckCase{"LineFeedLineEnds",
                  "PLAYERS=2\nSTATS=ON\n",
                  0,
                  {{1, 9, Kind::Error, 1, "line end that is not CR LF"}, {1, 10, Kind::Warning, 0, "LF without CR"}}},
        CheckCase{"TwoHundredLinesAndAFinalLineEnd",
                  linesOf(200, "// a line"),
                  0,
                  {{201, 1, Kind::Error, 0, "at most 200 lines"}}},
        CheckCase{"LongerThanTheGeneratorRuns",
                  "//" + std::string(32767, 'x'),
                  0,
                  {{1, 10001, Kind::Warning, 0, "10000 bytes"}, {1, 32768, Kind::Error, 0, "at most 32767"}}}),
    CaseName{});

// A missing value has length 0 and sits just after the last one, at the end of "120". The line is
// 28 bytes long, so its column is 29, whatever blanks separate the values.
TEST(ScriptChecker, DiagnosticsLocateTheValueInTheScriptText) {
    const std::string script = crlf({"PLAYERS=2", land.c_str(), "RSITE = 1, 4, 8, 64, 64, 120"});
    const auto diagnostics = script::checkScript(script);
    ASSERT_EQ(diagnostics.size(), 1u);
    const script::Diagnostic& missing = diagnostics.front();
    EXPECT_EQ(
        script::describe(missing),
        "RSITE parameter 7, yMax: missing: RSITE takes 7 values (player, radius, wildies, xMin, yMin, xMax, yMax) "
        "and this line gives 6");
    EXPECT_EQ(missing.length, 0);  // where the value belongs
    EXPECT_EQ(missing.offset, script.find("120") + 3);
    EXPECT_EQ(missing.column, static_cast<int>(std::string("RSITE = 1, 4, 8, 64, 64, 120").size()) + 1);
}

// The checker keeps the line where the fault is written (1) apart from the line the run reports
// (3), and the run's own text confirms the 3.
TEST(ScriptChecker, HeaderFaultNamesTheLineTheRunReports) {
    const std::string script = crlf({"LANDSCAPE=-1,0"});
    const auto diagnostics = script::checkScript(script);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics.front().line, 1);
    EXPECT_EQ(diagnostics.front().reportedLine, 3);
    EXPECT_EQ(runScript(script).result, "Error on Line 3 - ");
}

// Each example script must give no diagnostic at all for every player choice from 0 to 4; listed()
// gives an empty string only then.
TEST(ScriptChecker, BundledExamplesAreCleanForEveryPlayerChoice) {
    for (const std::string& name : exampleNames()) {
        const std::string script = exampleScript(name);
        for (std::uint8_t players = 0; players <= 4; ++players)
            EXPECT_EQ(listed(script::checkScript(script, players)), "") << name << " players " << int(players);
    }
}

}  // namespace
