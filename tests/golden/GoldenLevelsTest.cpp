// Pins the seed contract: every case below must keep giving the bytes, texts
// and counts recorded in tests/data/golden-levels.json. Users share seeds, so
// a difference here is a change they feel, never a test to "update" quietly.
//
// RMG_UPDATE_GOLDENS=1 rewrites the file from the current generator instead
// of comparing (the `update-goldens` build target does that).

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Examples.h"
#include "RunScript.h"

namespace {

const char* const GoldenFile = GOLDEN_DIR "/golden-levels.json";

struct GoldenCase {
    std::string name;
    std::string script;
    int players;
    std::uint32_t seed;
};

// A small island in the middle of the sea: room for one thing, not more.
const char* const SmallIsland = "ISLAND=1,2,0,200,60,60,64,64";

std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> cases;
    for (const char* example : {"archipelago.txt", "two-continents.txt", "lake-world.txt", "big-island.txt"}) {
        const std::string script = exampleScript(example);
        for (int players = 0; players <= 4; ++players) {
            for (std::uint32_t seed : {1u, 7u, 2024u, 99991u, 4294967295u}) {
                cases.push_back({std::string(example) + " p" + std::to_string(players) + " s" + std::to_string(seed),
                                 script, players, seed});
            }
        }
    }
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"conversion fault", crlf({"ISLAND=3,1,20,ABC,10,10,60,60"})},
        {"16-bit overflow", crlf({"ISLAND=1,1,20,40000,10,10,60,60"})},
        {"32-bit overflow", crlf({"HUGE=2147483648"})},
        {"byte overflow", crlf({"PLAYERS=256"})},
        {"too many parameters", crlf({"LANDSCAPE=1,2,3,4,5,6,7,8,9,10,11,12,13"})},
        {"rnd format", crlf({"ISLAND=1,1,RND(20),100,10,10,60,60"})},
        {"unrecognised command", crlf({"STATS=ON", "ISLAND=2,0,20,100,10,10,60,60", "XY=1"})},
        {"negative island size", crlf({"ISLAND=1,0,-5,100,10,10,60,60"})},
        {"no land for a site", crlf({"PLAYERS=2", "ISLAND=1,1,20,100,10,10,60,60", "RSITE=0,3,8,100,100,120,120"})},
        {"no land for a stone head", crlf({"HEAD=1,2,3,4,5,1,2,3,100,100,120,120"})},
        {"no land for a custom object", crlf({SmallIsland, "OBJECT=2,1,1,1,0,0,20,20"})},
        {"2000-object limit", crlf({"ISLAND=1,2,0,200,0,0,127,127", "TREES=20,0,0,127,127"})},
        {"201-line rule", linesOf(201, "// line")},
        {"negative heights", crlf({"STATS=ON", "ISLAND=1,2,0,-300,10,10,40,40"})},
        {"scatter and stats",
         crlf({"STATS=ON", "PLAYERS=2", "ISLAND=6,RND(0-1),RND(20-30),RND(100-300),5,5,120,120", "SMOOTH=RND(1-3)",
               "RSITE=0,2,8,0,0,127,127", "RSITE=1,2,4,0,0,127,127", "WILDIES=1.5,0,0,127,127", "TREES=3,0,0,127,127",
               "OBJECT=5,9,8,7,RND(0-60),RND(0-60),RND(61-127),RND(61-127)"})},
    };
    for (const auto& [name, script] : failures) {
        for (std::uint32_t seed : {5u, 123456u}) cases.push_back({name + " s" + std::to_string(seed), script, 0, seed});
    }
    return cases;
}

std::string sha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::ostringstream hex;
    for (unsigned int i = 0; i < length; ++i) hex << std::hex << std::setw(2) << std::setfill('0') << int(digest[i]);
    return hex.str();
}

nlohmann::json observe(const GoldenCase& golden) {
    const ScriptRun run = runScript(golden.script, static_cast<std::uint8_t>(golden.players), golden.seed);
    return {{"name", golden.name},
            {"players", golden.players},
            {"seed", golden.seed},
            {"level_sha256", sha256(run.level)},
            {"header_sha256", sha256(run.header)},
            {"result", run.result},
            {"stats", run.stats},
            {"progress_log", run.progressLog},
            {"progress_steps", run.steps},
            {"objects", run.objects},
            {"players_at_end", run.players}};
}

TEST(GoldenLevels, EveryCaseGivesItsRecordedBytes) {
    const std::vector<GoldenCase> cases = goldenCases();
    if (std::getenv("RMG_UPDATE_GOLDENS")) {
        nlohmann::json all = nlohmann::json::array();
        for (const GoldenCase& golden : cases) all.push_back(observe(golden));
        std::ofstream(GoldenFile, std::ios::binary) << all.dump(1) << '\n';
        GTEST_SKIP() << "rewrote " << GoldenFile;
    }
    std::ifstream in(GoldenFile, std::ios::binary);
    ASSERT_TRUE(in) << GoldenFile;
    const nlohmann::json recorded = nlohmann::json::parse(in);
    ASSERT_EQ(recorded.size(), cases.size()) << "the case list and the golden file disagree";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const nlohmann::json seen = observe(cases[i]);
        for (const auto& [key, value] : recorded[i].items()) {
            EXPECT_EQ(seen.at(key), value) << cases[i].name << ": " << key;
        }
    }
}

}  // namespace
