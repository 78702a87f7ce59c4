// The native half of the WebAssembly comparison (web-generation.mjs): lists
// the generation scripts, or times runs of one of them.
//
//   generation_timer --scripts      [{"name", "script"}, ...] as JSON
//   generation_timer INDEX RUNS     runs script INDEX with seeds 1..RUNS and
//                                   prints the CPU milliseconds per run
//
// The node side runs the same scripts on the same seeds in the module, so the
// two figures are the same work: a run and the fairness figures the page
// gets with every level. Process start-up is in neither.

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchScripts.h"
#include "Generator.h"
#include "analysis/Fairness.h"

int main(int argc, char** argv) {
    const auto scripts = bench::generationScripts(EXAMPLES_DIR);
    if (argc == 2 && std::string(argv[1]) == "--scripts") {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, script] : scripts) list.push_back({{"name", name}, {"script", script}});
        std::puts(list.dump().c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s --scripts | INDEX RUNS\n", argv[0]);
        return 2;
    }
    const std::size_t index = std::stoul(argv[1]);
    const std::uint32_t runs = static_cast<std::uint32_t>(std::stoul(argv[2]));
    if (index >= scripts.size() || runs == 0) return 2;

    std::size_t levelBytes = 0;  // read, so that no run can be left out
    const std::clock_t start = std::clock();
    for (std::uint32_t seed = 1; seed <= runs; ++seed) {
        const GenerationResult result = Generator().generateMap(scripts[index].second, 0, RunOptions::withSeed(seed));
        levelBytes += result.level.size() + analysis::measureFairness(result.level).sites.size();
    }
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("%.4f %zu\n", milliseconds / runs, levelBytes);
    return 0;
}
