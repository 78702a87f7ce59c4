// The seed test's workers. Runs are numbered seed-major and handed out one at
// a time from a shared counter; each row goes to its run's own place, so the
// rows come out in the same order whatever thread ran what.
//
// Every run gets a fresh Generator: a generator carries the GO flag and the
// VE/AU/DE texts from one run to the next, and a run must not depend on which
// run its thread did before it.

#include "analysis/SeedSweep.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Generator.h"

namespace analysis {

std::uint64_t SweepRequest::runCount() const {
    if (firstSeed > lastSeed) return 0;
    return (static_cast<std::uint64_t>(lastSeed) - firstSeed + 1) * playerCounts.size();
}

std::string SweepRequest::problem() const {
    if (firstSeed > lastSeed) return "the first seed is above the last";
    if (playerCounts.empty()) return "no player count";
    for (std::size_t k = 0; k < playerCounts.size(); ++k) {
        if (playerCounts[k] > 4) return "player count " + std::to_string(playerCounts[k]) + " is not 0-4";
        if (std::count(playerCounts.begin(), playerCounts.begin() + static_cast<std::ptrdiff_t>(k), playerCounts[k]))
            return "player count " + std::to_string(playerCounts[k]) + " is asked for twice";
    }
    if (runCount() > MaxRuns)
        return std::to_string(runCount()) + " runs; a test holds at most " + std::to_string(MaxRuns);
    return {};
}

GenerationResult runSweepSeed(const std::string& script, std::uint32_t seed, std::uint8_t requestedPlayers,
                              const std::atomic<bool>* stop) {
    RunOptions options = RunOptions::withSeed(seed);
    options.stop = stop;
    Generator generator;
    return generator.generateMap(script, requestedPlayers, options);
}

SweepRow sweepRowOf(const GenerationResult& result, std::uint8_t requestedPlayers, int fairnessRadius) {
    SweepRow row;
    row.seed = result.seed;
    row.requestedPlayers = requestedPlayers;
    row.outcome = result.outcome;
    row.resultText = result.resultText;
    row.errorLine = result.errorLine;
    row.statistics = result.statistics;
    row.sites = static_cast<int>(result.sites.size());
    // A failed run's level is unfinished: its sites say nothing about the script's fairness.
    if (result.succeeded()) row.fairness = measureFairness(result.level, fairnessRadius).ratios;
    return row;
}

namespace {

class SweepWorkers {
public:
    SweepWorkers(const SweepRequest& request, const SweepControl& control)
        : request_(request), control_(control), total_(request.runCount()), rows_(total_) {}

    void run(int threads) {
        {
            std::vector<std::jthread> workers;
            for (int k = 0; k < threads; ++k) workers.emplace_back([this] { work(); });
        }
        if (failure_) std::rethrow_exception(failure_);
    }

    bool stopped() const { return stopped_; }

    std::vector<SweepRow> finishedRows() {
        std::vector<SweepRow> rows;
        rows.reserve(done_);
        for (auto& row : rows_)
            if (row) rows.push_back(std::move(*row));
        return rows;
    }

private:
    bool stopRequested() const { return control_.stop && control_.stop->load(std::memory_order_relaxed); }

    void work() {
        try {
            for (;;) {
                if (abandon_.load() || stopRequested()) break;
                const std::uint64_t index = next_.fetch_add(1);
                if (index >= total_) break;
                runOne(index);
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            abandon_ = true;
        }
    }

    void runOne(std::uint64_t index) {
        const std::size_t counts = request_.playerCounts.size();
        const auto seed = static_cast<std::uint32_t>(request_.firstSeed + index / counts);
        const std::uint8_t players = request_.playerCounts[index % counts];
        const GenerationResult result = runSweepSeed(request_.script, seed, players, control_.stop);
        if (result.stopped()) {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
            return;
        }
        SweepRow row = sweepRowOf(result, players, request_.fairnessRadius);

        const std::lock_guard lock(mutex_);
        rows_[index] = std::move(row);
        ++done_;
        if (control_.progress) control_.progress({*rows_[index], result, done_, total_});
    }

    const SweepRequest& request_;
    const SweepControl& control_;
    const std::uint64_t total_;
    std::vector<std::optional<SweepRow>> rows_;
    std::atomic<std::uint64_t> next_{0};
    std::atomic<bool> abandon_{false};  // a worker failed: the others finish their run and end

    std::mutex mutex_;  // guards what follows and serialises the progress calls
    std::uint64_t done_ = 0;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

}  // namespace

SweepResult runSeedSweep(const SweepRequest& request, const SweepControl& control) {
    if (const std::string problem = request.problem(); !problem.empty()) throw std::invalid_argument(problem);

    SweepResult result;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    result.threads = static_cast<int>(std::min<std::uint64_t>(request.threads > 0 ? request.threads : cores,
                                                              std::max<std::uint64_t>(request.runCount(), 1)));

    const auto started = std::chrono::steady_clock::now();
    SweepWorkers workers(request, control);
    workers.run(result.threads);
    result.elapsedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    result.rows = workers.finishedRows();
    // A stop seen between runs leaves no stopped run behind, only missing ones.
    result.stopped = workers.stopped() || result.rows.size() < request.runCount();
    result.summary = summarizeSweep(result.rows, request.playerCounts);
    return result;
}

}  // namespace analysis
