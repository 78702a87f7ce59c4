// Stopping a run from another thread: the costliest lines a script can write
// end soon after the flag is set, and a stopped run is neither a success nor a
// script error.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "CaseName.h"
#include "CostlyLines.h"
#include "RunScript.h"

namespace {

struct CostlyScript {
    const char* name;
    std::string script;
};

class StopFromAnotherThread : public ::testing::TestWithParam<CostlyScript> {};

// The bound is generous so that a loaded machine does not fail the test; the
// measured delay is printed for the record.
TEST_P(StopFromAnotherThread, EndsTheRunSoonAfterTheFlagIsSet) {
    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    RunOptions options = RunOptions::withSeed(7);
    options.stop = &stop;
    options.progress = [&](const ProgressReport& report) {
        if (report.steps >= 2) started = true;  // past the first line: inside the costly one
    };
    GenerationResult result;
    std::chrono::steady_clock::time_point finished;
    std::thread worker([&] {
        Generator generator;
        result = generator.generateMap(GetParam().script, 0, options);
        finished = std::chrono::steady_clock::now();
    });
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well into the costly line
    const auto stopped = std::chrono::steady_clock::now();
    stop = true;
    worker.join();

    const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(finished - stopped);
    std::printf("%s: stopped after %.1f ms\n", GetParam().name, static_cast<double>(delay.count()) / 1000.0);
    EXPECT_LT(delay, std::chrono::seconds(1));
    EXPECT_EQ(result.outcome, RunOutcome::Stopped);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.resultText, GenerationResult::StoppedText);
    EXPECT_EQ(result.header, std::string(616, '\0'));
    EXPECT_EQ(result.level.size(), 192137u);
}

INSTANTIATE_TEST_SUITE_P(CostliestLines, StopFromAnotherThread,
                         ::testing::Values(CostlyScript{"CustomObjectsOnOneCell", CustomObjectsOnOneCell},
                                           CostlyScript{"ThousandsOfIslands", ThousandsOfIslands},
                                           CostlyScript{"DenseWildiesOnOneCell", DenseWildiesOnOneCell}),
                         CaseName{});

TEST(Stop, AFlagSetBeforeTheRunEndsItAtItsFirstStep) {
    std::atomic<bool> stop{true};
    RunOptions options = RunOptions::withSeed(1);
    options.stop = &stop;
    Generator generator;
    const GenerationResult result = generator.generateMap(crlf({"ISLAND=3,1,20,100,10,10,60,60"}), 2, options);
    EXPECT_TRUE(result.stopped());
    EXPECT_EQ(result.progressSteps, 1);
    EXPECT_EQ(result.errorLine, 0);
}

TEST(Stop, AnUnsetFlagChangesNothing) {
    std::atomic<bool> stop{false};
    RunOptions options = RunOptions::withSeed(99);
    options.stop = &stop;
    Generator withFlag;
    Generator without;
    const std::string script = crlf({"ISLAND=5,0,20,100,10,10,100,100", "TREES=3,0,0,127,127"});
    EXPECT_EQ(withFlag.generateMap(script, 1, options).level,
              without.generateMap(script, 1, RunOptions::withSeed(99)).level);
}

}  // namespace
