// Runs per second of a seed test on the archipelago example with one thread
// and with two, side by side in one run, and their ratio. The rounds take
// turns (one thread, two threads, one thread, ...) so that a change in the
// machine's load during the run falls on both alike; each figure is the best
// of its rounds, the one least disturbed by other work.
//
// Wall-clock runs per second is what a designer waits for, but on a machine
// shared with other work a second thread only helps when a core is free. So
// runs per CPU second (all threads together) are printed too: the one-thread
// figure is the cost of a run whatever the load, and the two-thread figure
// falling below it would show threads getting in each other's way. The load
// average is printed before and after: read the wall-clock figures against it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "analysis/SeedSweep.h"

namespace {

constexpr int Rounds = 3;
constexpr std::uint32_t SeedsPerIteration = 200;

std::string archipelago() {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/archipelago.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SeedSweep(benchmark::State& state) {
    analysis::SweepRequest request;
    request.script = archipelago();
    request.playerCounts = {0};  // the script's own PLAYERS line, as a designer would test it first
    request.threads = static_cast<int>(state.range(0));
    if (request.script.empty()) {
        state.SkipWithError("examples/archipelago.txt could not be read");
        return;
    }
    std::uint32_t firstSeed = 1;
    const std::clock_t cpuStart = std::clock();  // the process's CPU time: every thread's
    for (auto _ : state) {
        request.firstSeed = firstSeed;
        request.lastSeed = firstSeed + SeedsPerIteration - 1;
        firstSeed += SeedsPerIteration;  // fresh seeds each time: no run is timed twice
        // A seed on which the example fails (a few in 100,000) is timed like any other.
        benchmark::DoNotOptimize(analysis::runSeedSweep(request));
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["runs_per_second"] =
        benchmark::Counter(SeedsPerIteration, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["runs_per_cpu_second"] =
        static_cast<double>(state.iterations() * SeedsPerIteration) / std::max(cpuSeconds, 1e-9);
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one.empty() ? std::string("unknown") : one + " " + five + " " + fifteen + " (1, 5, 15 min)";
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("runs_per_second");
            const auto cpuRate = run.counters.find("runs_per_cpu_second");
            if (run.error_occurred || rate == run.counters.end() || cpuRate == run.counters.end()) continue;
            const int threads = run.benchmark_name().find("threads:2") != std::string::npos ? 2 : 1;
            best_[threads] = std::max(best_[threads], static_cast<double>(rate->second));
            bestCpu_[threads] = std::max(bestCpu_[threads], static_cast<double>(cpuRate->second));
        }
    }

    void printRatio() const {
        if (best_.count(1) == 0 || best_.count(2) == 0) return;
        std::printf("\nSeed test of archipelago.txt, best of %d rounds:   runs per second   runs per CPU second\n",
                    Rounds);
        std::printf("  1 thread  %34.0f %21.0f\n", best_.at(1), bestCpu_.at(1));
        std::printf("  2 threads %34.0f %21.0f\n", best_.at(2), bestCpu_.at(2));
        std::printf("  2 threads against 1 %25.2f x %19.2f x\n", best_.at(2) / best_.at(1),
                    bestCpu_.at(2) / bestCpu_.at(1));
    }

private:
    std::map<int, double> best_;
    std::map<int, double> bestCpu_;
};

}  // namespace

int main(int argc, char** argv) {
    for (int round = 1; round <= Rounds; ++round)
        for (const int threads : {1, 2})
            benchmark::RegisterBenchmark(("BM_SeedSweep/round:" + std::to_string(round)).c_str(), BM_SeedSweep)
                ->Arg(threads)
                ->ArgName("threads")
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string loadBefore = loadAverage();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    std::printf("Load average before: %s; after: %s; %u cores\n", loadBefore.c_str(), loadAverage().c_str(),
                std::thread::hardware_concurrency());
    benchmark::Shutdown();
    return 0;
}
