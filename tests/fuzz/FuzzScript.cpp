// Fuzzes the whole interpreter: the first byte picks the player count, the
// next four the seed, the rest is the script. Every run must end with a
// full-size level and header and a result text consistent with Scripterr.

#include "LevelLayout.h"
#include "clsRMG.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Scripts can legitimately ask for minutes of work (32767 islands, dense
// scatters over one land cell). Such runs are ended at a progress step once
// they pass this budget: fuzzing looks for faults, and a loop that never
// reaches a progress step is still caught by the fuzzer's own timeout.
constexpr auto RunBudget = std::chrono::seconds(3);
struct BudgetSpent {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const auto players = static_cast<std::uint8_t>(data[0] % 5);
    const std::uint32_t seed = data[1] | (data[2] << 8) | (data[3] << 16) | (static_cast<std::uint32_t>(data[4]) << 24);
    const std::string script(reinterpret_cast<const char*>(data + 5), size - 5);

    // One generator serves every input, as in the window; only the GO flag
    // carries over between runs.
    static clsRMG generator;
    const auto started = std::chrono::steady_clock::now();
    generator.SetProgressYield([started] {
        if (std::chrono::steady_clock::now() - started > RunBudget) throw BudgetSpent{};
    });
    std::string level, header, result, stats;
    try {
        generator.GenerateMap(level, header, players, script, result, stats, seed);
    } catch (const BudgetSpent&) {
        return 0;
    }

    check(level.size() == level::ImageBytes, "level image size");
    check(header.size() == level::HeaderBytes, "header size");
    check((result == "Script Processing OK") == !generator.Scripterr, "result text matches Scripterr");
    check(generator.ObjectCount() <= level::RecordSlots, "at most 2000 records");
    if (generator.Scripterr) check(header == std::string(level::HeaderBytes, '\0'), "failed run leaves header zero");
    return 0;
}
