#pragma once

// A seed test: one script run for every seed of a range and each of a list of
// player counts, on several threads, one compact row per run and a summary.
// A run in a test gives the same level bytes as a single run with that seed
// and player count, and the rows and summary do not depend on the number of
// threads.
//
// A window runs it on a worker thread and keeps its own thread free:
//
//   std::atomic<bool> stop{false};               // a Stop button sets it
//   SweepControl control;
//   control.stop = &stop;
//   control.progress = [&](const SweepProgress& p) { /* post p.done, p.total and a copy of p.row */ };
//   SweepResult result = runSeedSweep({script, 1, 1000, {1, 2, 3, 4}}, control);

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GenerationResult.h"
#include "analysis/Fairness.h"
#include "analysis/SweepRow.h"
#include "analysis/SweepSummary.h"

namespace analysis {

struct SweepRequest {
    static constexpr std::uint64_t MaxRuns = 1'000'000;  // a million rows is some 150 MB

    std::string script;
    std::uint32_t firstSeed = 0;
    std::uint32_t lastSeed = 0;                 // included
    std::vector<std::uint8_t> playerCounts{0};  // each 0-4, no repeats; 0 lets the script choose
    int threads = 0;                            // 0: one per core
    int fairnessRadius = DefaultFairnessRadius;

    std::uint64_t runCount() const;
    // Why the request cannot run, or empty.
    std::string problem() const;
};

struct SweepProgress {
    const SweepRow& row;             // the run just finished
    const GenerationResult& result;  // its whole result, level included; valid during the call only
    std::uint64_t done;
    std::uint64_t total;
};

struct SweepControl {
    // After every finished run, on the worker thread that ran it; never two
    // calls at once, and `done` counts up by one each call. Keep it short:
    // the other workers wait while it runs.
    std::function<void(const SweepProgress&)> progress;
    // Set from any thread: the runs under way end within 50 ms and no more start.
    const std::atomic<bool>* stop = nullptr;
};

struct SweepResult {
    std::vector<SweepRow> rows;  // seed by seed, the player counts in the order asked; only finished runs
    SweepSummary summary;
    bool stopped = false;
    int threads = 1;
    double elapsedSeconds = 0;

    double runsPerSecond() const { return elapsedSeconds > 0 ? static_cast<double>(rows.size()) / elapsedSeconds : 0; }
};

// Throws std::invalid_argument with problem() for a request that cannot run.
SweepResult runSeedSweep(const SweepRequest& request, const SweepControl& control = {});

// One run of the test on its own, exactly as the test ran it: for the level
// of a row the test kept no bytes of.
GenerationResult runSweepSeed(const std::string& script, std::uint32_t seed, std::uint8_t requestedPlayers,
                              const std::atomic<bool>* stop = nullptr);

// The row the test keeps of a run.
SweepRow sweepRowOf(const GenerationResult& result, std::uint8_t requestedPlayers,
                    int fairnessRadius = DefaultFairnessRadius);

}  // namespace analysis
