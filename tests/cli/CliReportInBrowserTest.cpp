// A seed test's HTML report as a designer sees it: opened in Chromium (which
// `make test` installs), with every preview picture decoded and drawn.

#include <cstdlib>
#include <string>

#include "DecodedPng.h"
#include "DrawMap.h"
#include "FickleScript.h"
#include "ToolRunner.h"

namespace {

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
