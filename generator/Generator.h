#pragma once

// The random map generator: runs a level script and hands back the level.
//
//   Generator generator;
//   GenerationResult result = generator.generateMap(script, players, RunOptions::withSeed(42));
//
// A generator may be reused; what one run leaves for the next is only what the
// script language carries over (ScriptCarryOver). Separate generators may run
// on separate threads at once.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "GenerationResult.h"
#include "LineStart.h"
#include "Progress.h"
#include "RunState.h"
#include "terrain/TerrainAlgorithms.h"

struct RunOptions {
    std::optional<std::uint32_t> seed;        // from the clock when not given
    ProgressCallback progress;                // at every progress step, on the generating thread
    const std::atomic<bool>* stop = nullptr;  // set from any thread to end the run
    LineCallback lineStarted;                 // as each line starts, on the generating thread

    static RunOptions withSeed(std::uint32_t seed) {
        RunOptions options;
        options.seed = seed;
        return options;
    }
};

class Generator {
public:
    // `algorithms` are the grid-wide terrain kernels: the fast forms, or the
    // literal forms that tests and benchmarks compare them with.
    explicit Generator(const terrain::Algorithms& algorithms = terrain::fastAlgorithms) : algorithms_(&algorithms) {}

    // Runs `script` for `players` (0 lets the script's PLAYERS line choose).
    GenerationResult generateMap(std::string script, std::uint8_t players, const RunOptions& options = {});

    const ScriptCarryOver& carriedOver() const { return carried_; }

private:
    const terrain::Algorithms* algorithms_;
    ScriptCarryOver carried_;
};
