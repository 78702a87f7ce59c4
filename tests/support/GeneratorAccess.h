/*
 * Exposes clsRMG's private fields and routines to tests through static wrappers, each forwarding
 * to one member or returning a reference to it. A test calls reset first to put a generator in its
 * pre-run state. It then shapes the height grid, site table or counters through the
 * reference-returning accessors, drives one phase such as createIsland, createWildies or
 * findSORSite, and reads the results back through the getters. runLine carries out a single script
 * line the same way and turns an unknown command into an exception.
 */
#pragma once

// Lets tests reach the generator's private routines and fields, so each phase
// can be driven on a grid built in code.

#include "clsRMG.h"

#include <optional>
#include <stdexcept>
#include <string>

// Every member is static and holds no state of its own; each call works only on the clsRMG passed
// in, so one prepared generator can be probed through any mix of the wrappers.
struct clsRMGTestAccess {
    using Grid32 = clsRMG::Grid32;

    // Puts the generator into the state GenerateMap gives it before a run,
    // without running a script.
    static void reset(clsRMG& g, std::uint8_t players = 0, std::uint32_t seed = 1) {
        // These receive GenerateMap's outputs only to be discarded; what matters is the state the
        // call leaves inside g.
        std::string map, header, error, stats;
        // An empty script with the caller's players and seed sets up the per-run state GenerateMap
        // prepares, which the lines below then overwrite piece by piece.
        g.GenerateMap(map, header, players, "", error, stats, seed);
        // The image and header become zeroed buffers of their full sizes, so no bytes written by
        // the empty run remain in them.
        g.Map.assign(level::ImageBytes, '\0');
        g.Header.assign(level::HeaderBytes, '\0');
        g.ScriptError.clear();
        g.Scripterr = false;
        g.ProgressSteps = 0;
        g.ProgressText.clear();
        // Clearing the site table and its count leaves no site behind from the empty run.
        g.SORSites = {};
        g.SORCount = 0;
        // Reseeding last means a test's first draw is the seed's first value, whatever the empty
        // run above consumed.
        g.random_.seed(seed);
    }

    // Returned by reference, so a test can build terrain directly in the generator's height grid
    // before running a phase.
    static Grid32& grid(clsRMG& g) { return g.HeightGrid; }
    static auto& sites(clsRMG& g) { return g.SORSites; }
    static std::int16_t& sorPlayer(clsRMG& g) { return g.SORPlayer; }
    static std::int16_t objectNumber(const clsRMG& g) { return g.ObjectNumber; }
    static std::int32_t objectBytes(const clsRMG& g) { return g.ObjectBytes; }
    static bool objectsFull(const clsRMG& g) { return g.ObjectsFull; }
    static std::int16_t wildieCount(const clsRMG& g) { return g.WildieCount; }
    static std::int16_t treeCount(const clsRMG& g) { return g.TreeCount; }
    static std::int16_t stoneHeadCount(const clsRMG& g) { return g.StoneHeadCount; }
    static std::int16_t areaLandCount(const clsRMG& g) { return g.AreaLandCount; }
    static std::int16_t steps(const clsRMG& g) { return g.ProgressSteps; }
    static bool optionGO(const clsRMG& g) { return g.OptionGO; }
    static const std::string& currentLine(const clsRMG& g) { return g.CurrentLine; }
    static const std::string& textVE(const clsRMG& g) { return g.TextVE; }
    static const std::string& textAU(const clsRMG& g) { return g.TextAU; }
    static const std::string& textDE(const clsRMG& g) { return g.TextDE; }
    // A reference: copying the engine before a call and comparing it afterwards shows how many
    // values the call drew.
    static std::mt19937& random(clsRMG& g) { return g.random_; }

    // Gives the low and high text stored for parameter slot k by the last ParseParameters call; k
    // must be a valid index into Params.
    static std::pair<std::string, std::string> parameter(const clsRMG& g, int k) {
        return {g.Params[static_cast<std::size_t>(k)].low, g.Params[static_cast<std::size_t>(k)].high};
    }

    static std::int16_t randomInteger(clsRMG& g, std::int16_t low, std::int16_t high) {
        return g.RandomInteger(low, high);
    }
    static void stepProgress(clsRMG& g) { g.StepProgress(); }
    static void parseParameters(clsRMG& g, const std::string& value) { g.ParseParameters(value); }
    static void writeHeader(clsRMG& g, std::int16_t l1, std::int16_t l2, std::int32_t sp, std::int32_t hu, bool go) {
        g.WriteHeader(l1, l2, sp, hu, go);
    }
    static void addObject(clsRMG& g, std::uint8_t x, std::uint8_t y, const ObjectRecord& record) {
        g.AddObject(x, y, record);
    }
    static void writeHeightArea(clsRMG& g) { g.WriteHeightArea(); }

    static void createIsland(clsRMG& g, std::int16_t shape, std::int16_t size, std::int16_t height, std::int16_t x1,
                             std::int16_t y1, std::int16_t x2, std::int16_t y2) {
        // The two arguments between height and x1 are fixed at 3 and 15 here, so tests vary only
        // shape, size, height and the rectangle.
        g.CreateIsland(shape, size, height, 3, 15, x1, y1, x2, y2);
    }
    static void fillIsland(clsRMG& g, std::int16_t height) { g.FillIsland(height); }
    static void smoothLand(clsRMG& g, std::int16_t passes) { g.SmoothLand(passes); }
    static void calculateStats(clsRMG& g) { g.CalculateStats(); }
    static const std::string& statsText(const clsRMG& g) { return g.StatsText; }
    // Only the address is stored, so `algorithms` must outlive every later call on g that uses it.
    static void useTerrainAlgorithms(clsRMG& g, const terrain::Algorithms& algorithms) {
        g.terrainAlgorithms_ = &algorithms;
    }
    // Overwrites the three placement counters, so a phase can start as if earlier lines had
    // already placed that many.
    static void setCounters(clsRMG& g, std::int16_t wildies, std::int16_t trees, std::int16_t heads) {
        g.WildieCount = wildies;
        g.TreeCount = trees;
        g.StoneHeadCount = heads;
    }
    static const auto& islandTable(const clsRMG& g) { return g.IslandTable; }
    static std::int16_t islandCount(const clsRMG& g) { return g.IslandCount; }

    static bool isClearOfSites(const clsRMG& g, std::uint8_t x, std::uint8_t y, std::uint8_t r) {
        return g.IsClearOfSites(x, y, r);
    }
    static std::pair<std::uint8_t, std::uint8_t> findSORSite(clsRMG& g, std::int16_t xMin, std::int16_t yMin,
                                                             std::int16_t xMax, std::int16_t yMax) {
        return g.FindSORSite(xMin, yMin, xMax, yMax);
    }
    static void createReincarnationSite(clsRMG& g, std::int16_t player, std::int16_t wildies, std::int16_t xMin,
                                        std::int16_t yMin, std::int16_t xMax, std::int16_t yMax) {
        g.CreateReincarnationSite(player, wildies, xMin, yMin, xMax, yMax);
    }
    static void levelReincarnationSite(clsRMG& g, std::int16_t radius) { g.LevelReincarnationSite(radius); }
    static void createStoneHead(clsRMG& g, std::int16_t kind, std::int16_t radius, std::int16_t v3, std::int16_t v4,
                                std::int16_t v5, std::int16_t choice, std::int16_t xMin, std::int16_t yMin,
                                std::int16_t xMax, std::int16_t yMax) {
        g.CreateStoneHead(kind, radius, v3, v4, v5, choice, xMin, yMin, xMax, yMax);
    }
    static void createWildies(clsRMG& g, float density, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                              std::int16_t yMax) {
        g.CreateWildies(density, xMin, yMin, xMax, yMax);
    }
    static void createTrees(clsRMG& g, float density, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                            std::int16_t yMax) {
        g.CreateTrees(density, xMin, yMin, xMax, yMax);
    }

    // Carries out one script line on the generator's current state, as the
    // interpreter would, but lets a fault escape to the caller.
    static void runLine(clsRMG& g, const std::string& line) {
        // A fresh RunValues per call, so nothing held in it carries over from one runLine to the
        // next.
        clsRMG::RunValues values;
        // RunLine returns false for a command it does not know; the exception makes that visible
        // to the test instead of a silent no-op.
        if (!g.RunLine(line, values)) throw std::logic_error("unrecognised command");
    }
};
