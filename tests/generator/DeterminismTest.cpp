// A seed, a script and a player count give byte-identical levels.

#include "DefaultScript.h"
#include "RunScript.h"

#include <gtest/gtest.h>

namespace {

// Seeds 0 and 4294967295 sit at both ends of the 32-bit seed range, so the edges of the seed type
// are checked along with small values.
TEST(Determinism, SameSeedSameBytes) {
    for (std::uint32_t seed : {0u, 1u, 77u, 4294967295u}) {
        const ScriptRun first = runScript(defaultScript(), 2, seed);
        const ScriptRun second = runScript(defaultScript(), 2, seed);
        EXPECT_EQ(first.level, second.level) << seed;
        EXPECT_EQ(first.header, second.header) << seed;
        EXPECT_EQ(first.result, second.result) << seed;
        EXPECT_EQ(first.stats, second.stats) << seed;
    }
}

TEST(Determinism, AReusedGeneratorGivesTheSameBytesAsAFreshOne) {
    Generator reused;
    // This first run uses four players and seed 3, unlike the compared runs, so any state it left
    // in the generator would show up as a difference from the fresh generator's bytes.
    runScript(reused, defaultScript(), 4, 3);
    const ScriptRun again = runScript(reused, defaultScript(), 1, 9);
    const ScriptRun fresh = runScript(defaultScript(), 1, 9);
    EXPECT_EQ(again.level, fresh.level);
    EXPECT_EQ(again.header, fresh.header);
}

TEST(Determinism, DifferentSeedsGiveDifferentLevels) {
    const ScriptRun a = runScript(defaultScript(), 2, 1);
    const ScriptRun b = runScript(defaultScript(), 2, 2);
    // Only the level bytes are compared, because the header can match for two seeds when the
    // script's options do not depend on random draws.
    EXPECT_NE(a.level, b.level);
}

}  // namespace
