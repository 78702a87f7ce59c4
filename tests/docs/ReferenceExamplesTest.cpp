// Runs every example of the script reference through the command-line tool
// and checks that it still does what the page says: its result text, the
// figures its marker states, success over its seed range, and the picture
// beside it.

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "DecodedPng.h"
#include "ReferencePage.h"
#include "ToolRunner.h"

namespace {

const fs::path PagePath = REFERENCE_PAGE;
const fs::path PicturesFolder = PagePath.parent_path() / PagePath.stem();

// A function-local static reads and parses the page once, on first use. That use can come while
// tests are being registered, and the instantiation and both page tests then share the result.
const reference::Page& page() {
    static const reference::Page read = reference::readPage(readFile(PagePath));
    return read;
}

// "Land : 4170 (26%)" and the like, by label.
std::map<std::string, long long> reportFigures(const std::string& stats) {
    // Lines without " : " are skipped, and a repeated label keeps its last value. For "Land : 4170
    // (26%)", std::stoll reads 4170 and stops at the space.
    std::map<std::string, long long> figures;
    std::istringstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t separator = line.find(" : ");
        if (separator == std::string::npos) continue;
        figures[line.substr(0, separator)] = std::stoll(line.substr(separator + 3));
    }
    return figures;
}

// Each example's script is written to snippet.txt in the test's own scratch folder before any run.
class ReferenceExample : public CliTest, public ::testing::WithParamInterface<reference::Snippet> {
protected:
    void SetUp() override {
        CliTest::SetUp();
        scriptPath = script("snippet.txt", GetParam().script);
    }

    // The tool's JSON report for one seed; fails the test when there is none.
    nlohmann::json run(std::uint32_t seed, const std::string& extraArguments = "") {
        // `extraArguments` is appended as it stands, so it must begin with a space.
        const ToolRun tool = runTool(scriptPath + " --json --seed " + std::to_string(seed) + " --players " +
                                     std::to_string(GetParam().players) + extraArguments);
        // Parsing with exceptions off turns bad output into a discarded value instead of a throw.
        // The value is still returned, so callers check is_object and stop there.
        nlohmann::json report = nlohmann::json::parse(tool.out, nullptr, false);
        if (report.is_discarded() || !report.is_object())
            ADD_FAILURE() << "no JSON from the tool at seed " << seed << " (exit " << tool.exitCode << "):\n"
                          << tool.out << tool.err;
        return report;
    }

    std::string scriptPath;
};

TEST_P(ReferenceExample, DoesWhatThePageSays) {
    const reference::Snippet& snippet = GetParam();
    std::string pictureArguments;
    const fs::path drawn = folder / "drawn.png";
    if (snippet.hasPicture) pictureArguments = " --save-on-error --png " + drawn.string();
    const nlohmann::json report = run(snippet.seed, pictureArguments);
    if (!report.is_object()) return;

    EXPECT_EQ(report.value("result", ""), snippet.expectedResult) << "seed " << snippet.seed;

    const std::map<std::string, long long> reported = reportFigures(report.value("stats", ""));
    for (const auto& [figure, stated] : snippet.figures) {
        // The objects figure comes from the report's own "objects" field, not from a stats line;
        // -1 stands in for a missing field so the comparison fails.
        if (figure == reference::ObjectsFigure) {
            EXPECT_EQ(report.value("objects", -1LL), stated) << "objects";
            continue;
        }
        const auto label = std::find_if(reference::ReportFigures.begin(), reference::ReportFigures.end(),
                                        [&](const auto& known) { return known.first == figure; });
        const auto value = reported.find(std::string(label->second));
        if (value == reported.end())
            ADD_FAILURE() << figure << " is stated, but the run reports no \"" << label->second
                          << "\" line (does the snippet have STATS=ON?)";
        else
            EXPECT_EQ(value->second, stated) << figure;
    }

    if (snippet.hasPicture) {
        const fs::path shown = PicturesFolder / (snippet.name + ".png");
        const DecodedPng onPage = decode(readFile(shown));
        const DecodedPng now = decode(readFile(drawn));
        ASSERT_TRUE(now.ok) << "the tool drew no picture";
        // The picture must match in format, size, and every pixel.
        EXPECT_TRUE(onPage.ok && onPage.format == now.format && onPage.width == now.width &&
                    onPage.height == now.height && onPage.rgb == now.rgb)
            << shown << " is not the picture the tool draws now; run `make docs`";
    }

    // The loop breaks after comparing the last seed instead of testing `seed <= last`. With a
    // range ending at 4294967295, ++seed would wrap to 0 and that condition would never turn
    // false.
    if (snippet.alsoSeeds) {
        for (std::uint32_t seed = snippet.alsoSeeds->first;; ++seed) {
            const nlohmann::json other = run(seed);
            if (!other.is_object()) return;
            ASSERT_EQ(other.value("result", ""), snippet.expectedResult) << "seed " << seed;
            if (seed == snippet.alsoSeeds->last) break;
        }
    }
}

// Dashes are replaced because test names take only letters, digits, and underscores: "two-islands"
// becomes "two_islands".
std::string testName(const ::testing::TestParamInfo<reference::Snippet>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, ReferenceExample, ::testing::ValuesIn(page().snippets), testName);

// An empty list of examples usually means the page was not read as expected. Each problem found
// while reading the page is reported on its own.
TEST(ReferencePage, EveryExampleFollowsTheMarkerRules) {
    EXPECT_FALSE(page().snippets.empty()) << "no examples read from " << PagePath;
    for (const std::string& problem : page().problems) ADD_FAILURE() << PagePath.string() << ", " << problem;
}

// Every file in the pictures folder must be the picture of an example that has one.
TEST(ReferencePage, EveryPictureBelongsToAnExample) {
    std::set<std::string> drawn;
    for (const reference::Snippet& snippet : page().snippets)
        if (snippet.hasPicture) drawn.insert(snippet.name + ".png");
    for (const auto& entry : fs::directory_iterator(PicturesFolder))
        EXPECT_TRUE(drawn.count(entry.path().filename().string()))
            << entry.path() << " belongs to no example; run `make docs`";
}

}  // namespace
