// Fuzzes the whole interpreter: the first byte picks the player count, the
// next four the seed, the rest is the script. Every run must end with a
// full-size level and header and a result text consistent with its outcome.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator.h"
#include "RunTimeout.h"
#include "level/LevelLayout.h"

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Scripts can legitimately ask for minutes of work (32767 islands, dense
// scatters over one land cell). Such runs are stopped once they pass this
// budget: fuzzing looks for faults, and a loop that never reaches a stop
// check is still caught by the fuzzer's own timeout.
constexpr double RunBudgetSeconds = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const auto players = static_cast<std::uint8_t>(data[0] % 5);
    const std::uint32_t seed = data[1] | (data[2] << 8) | (data[3] << 16) | (static_cast<std::uint32_t>(data[4]) << 24);
    const std::string script(reinterpret_cast<const char*>(data + 5), size - 5);

    // One generator serves every input, as in the window; only the GO flag
    // carries over between runs.
    static Generator generator;
    // A run past its budget is stopped through the stop flag at its next
    // progress step or long-loop check, exactly as a user's Stop would.
    const RunTimeout budget(RunBudgetSeconds);
    RunOptions options = RunOptions::withSeed(seed);
    options.stop = budget.flag();
    const GenerationResult result = generator.generateMap(script, players, options);

    check(result.level.size() == level::ImageBytes, "level image size");
    check(result.header.size() == level::HeaderBytes, "header size");
    check((result.resultText == "Script Processing OK") == result.succeeded(), "result text matches the outcome");
    check(result.objectCount <= level::RecordSlots, "at most 2000 records");
    if (!result.succeeded())
        check(result.header == std::string(level::HeaderBytes, '\0'), "failed or stopped run leaves header zero");
    return 0;
}
