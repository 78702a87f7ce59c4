// Times whole generations and the two grid-wide terrain kernels with their fast
// forms against their literal forms, side by side in one run, and prints the
// ratios; then times heavy generations of 50, 100 and 200 islands to show that
// the cost grows linearly with the number of islands.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DefaultScript.h"
#include "Generator.h"
#include "LiteralTerrain.h"

namespace {

// Islands of mixed shapes over most of the map, lakes, ten smoothing passes
// and the statistics.
std::string heavyScript(int islands) {
    // The text matches bench::heavyScript in BenchScripts.h character for character. The second
    // ISLAND line asks for a tenth as many islands by integer division, so 200 gives 20 and 5
    // gives none.
    return "STATS=ON\r\n"
           "ISLAND=" +
           std::to_string(islands) +
           ",RND(0-2),RND(8-40),RND(40-400),RND(0-110),RND(0-110),RND(16-127),RND(16-127)\r\n"
           "ISLAND=" +
           std::to_string(islands / 10) +
           ",RND(0-2),RND(4-12),0,RND(0-120),RND(0-120),RND(8-127),RND(8-127)\r\n"
           "SMOOTH=10\r\n";
}

// Every generation in this binary uses this one seed, so the fast and literal forms are timed on
// the same map and their ratio compares equal work.
constexpr std::uint32_t seed = 20240601;

// Player count 0 leaves the choice to the script. A failed run is reported on standard error but
// still timed. DoNotOptimize on the level's bytes keeps the compiler from dropping the generation
// as unused, and the level is moved out rather than copied.
std::string generate(Generator& generator, const std::string& script) {
    GenerationResult result = generator.generateMap(script, 0, RunOptions::withSeed(seed));
    if (!result.succeeded()) std::fprintf(stderr, "benchmark script failed: %s\n", result.resultText.c_str());
    benchmark::DoNotOptimize(result.level.data());
    return std::move(result.level);
}

// The Generator is built once, before the loop, so only generateMap is timed. `algorithms` selects
// which kernels it runs with.
void BM_Generation(benchmark::State& state, std::string script, const terrain::Algorithms* algorithms) {
    Generator generator(*algorithms);
    for (auto _ : state) generate(generator, script);
}

// The outlines every island of the heavy script hands to its enclosure pass.
std::vector<terrain::HeightCells> capturedOutlines;

// Copies the grid before marking it, so each recorded outline is the enclosure pass's input. It
// then runs the real terrain::markEnclosedCells, so the generation goes on exactly as it would
// without the capture.
void captureThenEnclose(terrain::HeightCells& grid) {
    capturedOutlines.push_back(grid);
    terrain::markEnclosedCells(grid);
}

// The static lambda runs only on the first call: it generates the 200-island heavy map once, with
// captureThenEnclose for enclosure and terrain::surveyIslands for the survey, filling
// capturedOutlines. Later calls return the same vector. BM_Enclosure calls this before its timing
// loop, so the capture is never timed.
const std::vector<terrain::HeightCells>& heavyOutlines() {
    static const bool captured = [] {
        static constexpr terrain::Algorithms capturing{&captureThenEnclose, &terrain::surveyIslands};
        Generator generator(capturing);
        generate(generator, heavyScript(200));
        return true;
    }();
    (void)captured;
    return capturedOutlines;
}

// Built once on the first call: the heavy map is generated and its heights are read back from the
// level bytes into a grid, which BM_Survey then surveys over and over.
const terrain::HeightCells& heavyFinalGrid() {
    static const terrain::HeightCells grid = [] {
        Generator generator;
        const std::string level = generate(generator, heavyScript(200));
        terrain::HeightCells heights{};  // the heavy map's heights all fit the level file
        // Grid rows run opposite to the level's: grid row y reads level row MapSize-1-y, so y = 0
        // reads the last level row.
        for (int x = 0; x < level::MapSize; ++x)
            for (int y = 0; y < level::MapSize; ++y)
                heights[x][y] = static_cast<std::int32_t>(level::heightAt(level, x, level::MapSize - 1 - y));
        return heights;
    }();
    return grid;
}

// Each pass copies every captured outline and marks the copy, so every pass starts from the same
// unmarked input. The copying costs the fast and literal forms alike.
void BM_Enclosure(benchmark::State& state, const terrain::Algorithms* algorithms) {
    const auto& outlines = heavyOutlines();
    for (auto _ : state) {
        for (const auto& outline : outlines) {
            terrain::HeightCells grid = outline;
            algorithms->markEnclosedCells(grid);
            benchmark::DoNotOptimize(grid.data());
        }
    }
}

// labels, table and the three counters are reused across iterations through the references held by
// `survey`. `table` has static storage, so it lives outside this function's stack frame.
void BM_Survey(benchmark::State& state, const terrain::Algorithms* algorithms) {
    const auto& grid = heavyFinalGrid();
    terrain::LabelCells labels{};
    static terrain::IslandRows table{};
    std::int16_t islands = 0, highest = 0;
    std::int32_t land = 0;
    terrain::IslandSurvey survey{labels, table, islands, land, highest};
    for (auto _ : state) {
        algorithms->surveyIslands(grid, survey, [] {});
        benchmark::DoNotOptimize(islands);
    }
}

// Uses the default kernels. Each argument is the main island count, plus a tenth as many smaller
// islands from the script's second ISLAND line.
void BM_IslandScaling(benchmark::State& state) {
    const std::string script = heavyScript(static_cast<int>(state.range(0)));
    Generator generator;
    for (auto _ : state) generate(generator, script);
}

// Passed by pointer through BENCHMARK_CAPTURE. The "_fast" and "_literal" suffixes in the names
// below are how printRatios pairs the runs.
const terrain::Algorithms* fast = &terrain::fastAlgorithms;
const terrain::Algorithms* literal = &oracle::literalAlgorithms;

// BENCHMARK_CAPTURE names a run "function/label", e.g. "BM_Generation/heavy_fast", which is the
// key printRatios looks up.
BENCHMARK_CAPTURE(BM_Generation, heavy_fast, heavyScript(200), fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generation, heavy_literal, heavyScript(200), literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generation, default_fast, defaultScript(), fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generation, default_literal, defaultScript(), literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Enclosure, heavy_outlines_fast, fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Enclosure, heavy_outlines_literal, literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Survey, heavy_map_fast, fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Survey, heavy_map_literal, literal)->Unit(benchmark::kMillisecond);
// These run as "BM_IslandScaling/50", "/100" and "/200", the names printRatios reads.
BENCHMARK(BM_IslandScaling)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The console report, plus the CPU time of every run kept for the ratios: on a
// machine shared with other work CPU time is steadier than wall time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only plain iteration runs, not aggregates or failed runs, under their names. Converts
    // CPU time per iteration to seconds by dividing by the unit's multiplier: 5 in milliseconds is
    // divided by 1e3, giving 0.005 s. A later run with the same name overwrites an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // Each ratio is literal time over fast time: 0.030 s against 0.003 s prints 10.0 x. A pair
    // with either half missing, e.g. after --benchmark_filter, is skipped.
    void printRatios() const {
        std::printf("\nFast against literal forms (literal CPU time / fast CPU time):\n");
        for (const char* name :
             {"BM_Generation/heavy", "BM_Generation/default", "BM_Enclosure/heavy_outlines", "BM_Survey/heavy_map"}) {
            const std::string base = name;
            if (has(base + "_fast") && has(base + "_literal"))
                std::printf("  %-28s %10.1f x\n", name, at(base + "_literal") / at(base + "_fast"));
        }
        std::printf("\nHeavy generation against the number of islands (linear growth keeps time per island flat):\n");
        // Stays 0 until the first count is printed, so the first line has no comparison.
        double previous = 0;
        for (const int islands : {50, 100, 200}) {
            const std::string name = "BM_IslandScaling/" + std::to_string(islands);
            if (!has(name)) continue;
            // Seconds times 1e3 gives ms, and times 1e6 over the island count gives microseconds
            // per island. For example, 0.02 s at 200 islands prints 20.000 ms and 100.0 us per
            // island.
            std::printf("  %3d islands: %8.3f ms, %7.1f us per island", islands, at(name) * 1e3,
                        at(name) * 1e6 / islands);
            if (previous > 0) std::printf(", %.2f x the time of half as many", at(name) / previous);
            std::printf("\n");
            previous = at(name);
        }
    }

private:
    bool has(const std::string& name) const { return seconds_.count(name) != 0; }
    double at(const std::string& name) const { return seconds_.at(name); }
    std::map<std::string, double> seconds_;
};

}  // namespace

// Initialize takes the library's own flags out of argv. Anything left over is reported, and the
// program exits with 1. The ratios print only after every selected benchmark has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
