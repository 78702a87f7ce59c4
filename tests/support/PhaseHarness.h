#pragma once

// A run state and its services built in code, so one phase or one script line
// can be driven on a grid a test sets up, exactly as a run would drive it.

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "Generator.h"
#include "RunServices.h"
#include "RunState.h"
#include "script/Interpreter.h"

struct PhaseHarness {
    explicit PhaseHarness(std::uint8_t players = 0, std::uint32_t seed = 1,
                          const terrain::Algorithms& terrainAlgorithms = terrain::fastAlgorithms)
        : random(seed), algorithms(&terrainAlgorithms) {
        state->sites.players = players;
    }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    RandomSource random;
    Progress progress{{}, nullptr};
    RunServices run{random, progress, state->status};
    ScriptCarryOver carried;
    const terrain::Algorithms* algorithms;
    script::LineContext context{*state, run, carried, *algorithms};

    terrain::HeightCells& heights() { return state->heights; }
    level::LevelImage& image() { return state->image; }
    placement::SiteTable& sites() { return state->sites; }
    placement::PlacedCounts& counts() { return state->counts; }
    ScriptStatus& status() { return state->status; }
    int steps() const { return progress.steps(); }

    // Carries out one script line on the current state, as the interpreter
    // would, but lets a fault escape to the caller.
    void runLine(const std::string& line) {
        if (!script::runLine(context, line)) throw std::logic_error("unrecognised command");
    }

    // Runs a whole script on the current state, as generateMap does before it
    // writes the heights; the result text lands in status().
    void processScript(std::string script) { script::processScript(std::move(script), context); }

    // Sends every later progress step to `callback`; call before anything runs.
    void reportProgressTo(ProgressCallback callback) { progress = Progress(std::move(callback), nullptr); }

    // True when the random source is exactly `draws` values past `before`.
    bool drewExactly(std::mt19937 before, unsigned long long draws) const {
        before.discard(draws);
        return before == random.engine();
    }
};
