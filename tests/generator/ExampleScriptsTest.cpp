// Every bundled example script succeeds for one to four players on many seeds,
// and places one reincarnation site per player.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Examples.h"
#include "RunScript.h"
#include "level/ObjectRecords.h"

namespace {

// Each script runs for seeds 1 to 100 at each of the four player counts, 400 runs per script.
constexpr std::uint32_t SeedsPerPlayerCount = 100;

// Counts the reincarnation-site records owned by the player in slots 1 through level::RecordSlots.
// Slot 0 is not scanned.
int siteRecords(const std::string& image, int player) {
    int count = 0;
    for (int slot = 1; slot <= level::RecordSlots; ++slot) {
        const level::StoredObject object = level::objectInSlot(image, slot);
        if (object.kind() == level::ObjectKind::ReincarnationSite && object.owner == player) ++count;
    }
    return count;
}

class ExampleScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleScript, StartsWithACommentHeaderAndUsesCrLf) {
    const std::string script = exampleScript(GetParam());
    ASSERT_FALSE(script.empty());
    // rfind with a start position of 0 only matches at the start, so this is a prefix check.
    EXPECT_EQ(script.rfind("//", 0), 0u);
    // Every LF must come straight after a CR. The at > 0 test keeps the look-back inside the
    // string.
    for (std::size_t at = script.find('\n'); at != std::string::npos; at = script.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && script[at - 1] == '\r') << "lone LF at byte " << at;
    EXPECT_EQ(script.substr(script.size() - 2), "\r\n");
}

TEST_P(ExampleScript, SucceedsForEveryPlayerCountOnManySeeds) {
    const std::string script = exampleScript(GetParam());
    Generator generator;
    // players is an 8-bit type, so it is printed as int{players}; streaming it directly would
    // print a character.
    for (std::uint8_t players = 1; players <= 4; ++players) {
        for (std::uint32_t seed = 1; seed <= SeedsPerPlayerCount; ++seed) {
            // One generator serves all 400 runs, so state left by one run must not change the next
            // run's result.
            const ScriptRun run = runScript(generator, script, players, seed);
            ASSERT_EQ(run.result, "Script Processing OK") << int{players} << " players, seed " << seed;
            for (int player = 0; player < players; ++player)
                ASSERT_EQ(siteRecords(run.level, player), 1) << "player " << player << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bundled, ExampleScript, ::testing::ValuesIn(exampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& tested) {
                             // gtest test names may hold only letters, digits and underscores. The
                             // last four characters of the file name and every dash are therefore
                             // dropped.
                             std::string name = tested.param.substr(0, tested.param.size() - 4);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
