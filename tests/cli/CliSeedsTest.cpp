// The seed test and --level from the command line: exit codes, the summary
// in text and JSON, the report page (also as Chromium draws it), and a level
// file read back as the run that made it reported it.

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DecodedPng.h"
#include "DrawMap.h"
#include "FickleScript.h"
#include "ToolRunner.h"

namespace {

const std::string Archipelago = std::string(EXAMPLES_DIR) + "/archipelago.txt";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Pixels within a small distance of `colour`: a picture scaled by the browser
// keeps its flat areas, the sea above all, at their own colour.
std::size_t pixelsNear(const DecodedPng& shot, preview::Colour colour) {
    std::size_t count = 0;
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= 3; };
    for (std::size_t at = 0; at + 2 < shot.rgb.size(); at += 3)
        if (near(shot.rgb[at], preview::redOf(colour)) && near(shot.rgb[at + 1], preview::greenOf(colour)) &&
            near(shot.rgb[at + 2], preview::blueOf(colour)))
            ++count;
    return count;
}

}  // namespace

TEST_F(CliTest, SeedTestGroupsFailuresAndExitsOne) {
    const ToolRun run = runTool(script("fickle.txt", FickleScript) + " --seeds 1-20 -p ?,1,2 --jobs 2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Succeeded : 40 of 60"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Players ? : 11 of 20"), std::string::npos);
    EXPECT_NE(run.out.find("15 x " + std::string(FickleNoLandLine4)), std::string::npos);
    EXPECT_NE(run.out.find("seeds 2 (players ?), 2 (players 2), 5 (players 2), 6 (players 2), 9 (players ?), ..."),
              std::string::npos);
    EXPECT_NE(run.out.find("1 x " + std::string(FickleFaultLine4)), std::string::npos);
    EXPECT_EQ(run.err, "");  // no progress bar when standard error is no terminal
}

TEST_F(CliTest, SeedTestJsonHoldsTheSummary) {
    const ToolRun run = runTool(Archipelago + " --seeds 1-8 -p 2-4 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["runs"], 24);
    EXPECT_EQ(summary["succeeded"], 24);
    EXPECT_EQ(summary["player_counts"], nlohmann::json({2, 3, 4}));
    EXPECT_EQ(summary["by_players"].size(), 3u);
    EXPECT_TRUE(summary["failures"].empty());
    for (const char* figure : {"land", "islands", "highest_land", "wildies", "trees", "heads"}) {
        const auto& spread = summary["spread"][figure];
        EXPECT_LE(spread["min"], spread["median"]) << figure;
        EXPECT_LE(spread["median"], spread["max"]) << figure;
    }
    for (const char* ratio : {"island_land", "land_nearby", "trees_nearby", "wildies_nearby", "nearest_rival"})
        EXPECT_LE(summary["fairness"][ratio]["max"], 1.0) << ratio;
    ASSERT_FALSE(summary["least_fair"].empty());
    EXPECT_LE(summary["least_fair"][0]["ratios"]["weakest"], summary["least_fair"].back()["ratios"]["weakest"]);
    EXPECT_GT(summary["runs_per_second"], 0);
}

TEST_F(CliTest, SeedTestReportIsOneSelfContainedPage) {
    const fs::path page = folder / "report.html";
    const ToolRun run = runTool(script("fickle.txt", FickleScript) + " --seeds 1-12 -p 2 --report " + page.string());
    EXPECT_EQ(run.exitCode, 1);
    const std::string html = readFile(page);
    ASSERT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find(FickleNoLandLine4), std::string::npos);
    EXPECT_GT(occurrences(html, "class=\"card"), 0u);
    for (const char* outside : {"http:", "https:", "<link", "<script", "url(", "src=\"/", "href="})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    EXPECT_EQ(occurrences(html, "src=\""), occurrences(html, "src=\"data:image/png;base64,"));
    EXPECT_EQ(occurrences(html, "<img"), occurrences(html, "src=\"data:image/png;base64,"));
}

// The report as a designer sees it: opened in Chromium (which `make test`
// installs), with every preview picture decoded and drawn.
TEST_F(CliTest, SeedTestReportOpensInChromiumWithEveryPicture) {
    const fs::path page = folder / "report.html";
    const ToolRun run = runTool(script("fickle.txt", FickleScript) + " --seeds 1-12 -p 2 --report " + page.string());
    ASSERT_EQ(run.exitCode, 1) << run.err;  // some seeds fail, so failure groups have pictures too
    const std::size_t pictures = occurrences(readFile(page), "<img");
    ASSERT_GT(pictures, 0u);

    // Root needs --no-sandbox; a profile of its own leaves the user's alone.
    const fs::path shot = folder / "shot.png";
    const std::string chromium =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars "
        "--user-data-dir=" +
        (folder / "profile").string() + " --window-size=1280,6000 --screenshot=" + shot.string() + " file://" +
        page.string() + " >" + (folder / "chromium.log").string() + " 2>&1";
    ASSERT_EQ(std::system(chromium.c_str()), 0) << readFile(folder / "chromium.log");
    const DecodedPng drawn = decode(readFile(shot));
    ASSERT_TRUE(drawn.ok) << readFile(folder / "chromium.log");

    // Each preview is at least a quarter sea; a picture the browser could not
    // decode shows a small broken-image mark instead.
    const std::size_t seaPerPicture = 210 * 210 / 4;
    EXPECT_GE(pixelsNear(drawn, preview::terrainColour(0)), pictures * seaPerPicture);
}

TEST_F(CliTest, SeedTestArgumentErrorsExitTwo) {
    const std::string fickle = script("fickle.txt", FickleScript);
    for (const std::string& arguments :
         std::vector<std::string>{"--seeds 5-1", "--seeds one-two", "--seeds 1-", "--seeds 0-4294967295",
                                  "--seeds 1-3 -p 5", "--seeds 1-3 -p 1-", "-p 1-3", "--jobs 2", "--report r.html",
                                  "--seeds 1-2 -s 3", "--seeds 1-2 -o L.DAT", "--seeds 1-2 --level L.DAT"}) {
        const ToolRun run = runTool(fickle + " " + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// A report that cannot be written is refused before the first run: a million
// seeds would otherwise run for minutes only to fail.
TEST_F(CliTest, UnwritableReportIsRefusedBeforeTheSeedTest) {
    fs::create_directory(folder / "report.html");
    writeFile(folder / "locked.html", "old report");
    fs::permissions(folder / "locked.html", fs::perms(0444));
    const std::string fickle = script("fickle.txt", FickleScript);
    struct Case {
        std::string report;
        const char* reason;
    };
    for (const Case& c : {Case{(folder / "report.html").string(), "Is a directory"},
                          Case{"/dev/full", "Is a character device, not a regular file"},
                          Case{(folder / "missing" / "r.html").string(), "No such file or directory"},
                          Case{(folder / "locked.html").string(), "File is read-only"}}) {
        const ToolRun run = runTool(fickle + " --seeds 1-1000000 --report " + c.report, "timeout 60 ");
        EXPECT_EQ(run.exitCode, 2) << c.report;
        EXPECT_EQ(run.err, "quenlor-rmg-cli: cannot write report " + c.report + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(readFile(folder / "locked.html"), "old report");
}

TEST_F(CliTest, LevelOfTheWrongSizeIsRefused) {
    for (const std::size_t size : {0u, 100u, 192136u, 192138u, 1000000u}) {
        const fs::path level = folder / "LEVL.DAT";
        writeFile(level, std::string(size, '\0'));
        const ToolRun run = runTool("--level " + level.string());
        EXPECT_EQ(run.exitCode, 2) << size;
        EXPECT_NE(run.err.find("a level file is exactly 192137 bytes"), std::string::npos) << run.err;
    }
    EXPECT_EQ(runTool("--level " + (folder / "missing.DAT").string()).exitCode, 2);
}

TEST_F(CliTest, LevelFileReadsBackAsItsRunReportedIt) {
    const fs::path level = folder / "LEVL0001.DAT";
    const ToolRun generated = runTool(Archipelago + " -s 5 -p 3 --json -o " + level.string());
    ASSERT_EQ(generated.exitCode, 0);
    const auto made = nlohmann::json::parse(generated.out);
    ASSERT_EQ(made["fairness"]["sites"].size(), 3u);

    const ToolRun read = runTool("--level " + level.string() + " --json");
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const auto described = nlohmann::json::parse(read.out);
    EXPECT_EQ(described["stats"], made["stats"]);
    EXPECT_EQ(described["fairness"], made["fairness"]);
    EXPECT_EQ(described["header"], (folder / "LEVL0001.hdr").string());

    // Without its header the players are those with a site: the same three here.
    fs::remove(folder / "LEVL0001.hdr");
    const ToolRun alone = runTool("--level " + level.string());
    EXPECT_EQ(alone.exitCode, 0);
    EXPECT_NE(alone.out.find("Header : none"), std::string::npos);
    EXPECT_NE(alone.out.find(made["stats"].get<std::string>()), std::string::npos);
}

TEST_F(CliTest, SingleRunsGiveFairnessOnlyForAFinishedLevel) {
    const auto ok = nlohmann::json::parse(runTool(Archipelago + " -s 9 -p 2 --json").out);
    EXPECT_EQ(ok["fairness"]["radius"], 16);
    EXPECT_EQ(ok["fairness"]["sites"].size(), 2u);
    EXPECT_TRUE(ok["fairness"]["ratios"].is_object());
    const auto failed = nlohmann::json::parse(runTool(script("fickle.txt", FickleScript) + " -s 2 -p 2 --json").out);
    EXPECT_EQ(failed["ok"], false);
    EXPECT_TRUE(failed["fairness"].is_null());
}
