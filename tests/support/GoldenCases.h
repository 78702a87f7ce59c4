#pragma once

// The cases of tests/data/golden-levels.json, in its order: every bundled
// example for every player choice on five seeds, and scripts that fail in
// each way a run can fail. The native golden test and the WebAssembly one
// (which reads them from the golden_cases program) run the same list.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Examples.h"
#include "RunScript.h"

struct GoldenCase {
    std::string name;
    std::string script;
    int players;
    std::uint32_t seed;
};

// A small island in the middle of the sea: room for one thing, not more.
inline const char* const SmallIsland = "ISLAND=1,2,0,200,60,60,64,64";

inline std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> cases;
    for (const char* example : {"archipelago.txt", "two-continents.txt", "lake-world.txt", "big-island.txt"}) {
        const std::string script = exampleScript(example);
        for (int players = 0; players <= 4; ++players) {
            for (std::uint32_t seed : {1u, 7u, 2024u, 99991u, 4294967295u}) {
                cases.push_back({std::string(example) + " p" + std::to_string(players) + " s" + std::to_string(seed),
                                 script, players, seed});
            }
        }
    }
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"conversion fault", crlf({"ISLAND=3,1,20,ABC,10,10,60,60"})},
        {"16-bit overflow", crlf({"ISLAND=1,1,20,40000,10,10,60,60"})},
        {"32-bit overflow", crlf({"HUGE=2147483648"})},
        {"byte overflow", crlf({"PLAYERS=256"})},
        {"too many parameters", crlf({"LANDSCAPE=1,2,3,4,5,6,7,8,9,10,11,12,13"})},
        {"rnd format", crlf({"ISLAND=1,1,RND(20),100,10,10,60,60"})},
        {"unrecognised command", crlf({"STATS=ON", "ISLAND=2,0,20,100,10,10,60,60", "XY=1"})},
        {"negative island size", crlf({"ISLAND=1,0,-5,100,10,10,60,60"})},
        {"no land for a site", crlf({"PLAYERS=2", "ISLAND=1,1,20,100,10,10,60,60", "RSITE=0,3,8,100,100,120,120"})},
        {"no land for a stone head", crlf({"HEAD=1,2,3,4,5,1,2,3,100,100,120,120"})},
        {"no land for a custom object", crlf({SmallIsland, "OBJECT=2,1,1,1,0,0,20,20"})},
        {"2000-object limit", crlf({"ISLAND=1,2,0,200,0,0,127,127", "TREES=20,0,0,127,127"})},
        {"201-line rule", linesOf(201, "// line")},
        {"negative heights", crlf({"STATS=ON", "ISLAND=1,2,0,-300,10,10,40,40"})},
        {"scatter and stats",
         crlf({"STATS=ON", "PLAYERS=2", "ISLAND=6,RND(0-1),RND(20-30),RND(100-300),5,5,120,120", "SMOOTH=RND(1-3)",
               "RSITE=0,2,8,0,0,127,127", "RSITE=1,2,4,0,0,127,127", "WILDIES=1.5,0,0,127,127", "TREES=3,0,0,127,127",
               "OBJECT=5,9,8,7,RND(0-60),RND(0-60),RND(61-127),RND(61-127)"})},
    };
    for (const auto& [name, script] : failures) {
        for (std::uint32_t seed : {5u, 123456u}) cases.push_back({name + " s" + std::to_string(seed), script, 0, seed});
    }
    return cases;
}
