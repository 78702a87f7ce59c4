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

#include "GoldenCases.h"
#include "RunScript.h"

namespace {

const char* const GoldenFile = GOLDEN_DIR "/golden-levels.json";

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
