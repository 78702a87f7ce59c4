#pragma once

// The scripts the benchmarks generate, shared by the terrain benchmark and
// the generation timer that the WebAssembly comparison runs.

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DefaultScript.h"

namespace bench {

// Islands of mixed shapes over most of the map, lakes, ten smoothing passes
// and the statistics.
inline std::string heavyScript(int islands) {
    return "STATS=ON\r\n"
           "ISLAND=" +
           std::to_string(islands) +
           ",RND(0-2),RND(8-40),RND(40-400),RND(0-110),RND(0-110),RND(16-127),RND(16-127)\r\n"
           "ISLAND=" +
           std::to_string(islands / 10) +
           ",RND(0-2),RND(4-12),0,RND(0-120),RND(0-120),RND(8-127),RND(8-127)\r\n"
           "SMOOTH=10\r\n";
}

// The bundled examples (the default one built in, the others read from
// `examplesFolder`) and the heavy script of 200 islands, by name.
inline std::vector<std::pair<std::string, std::string>> generationScripts(const std::string& examplesFolder) {
    std::vector<std::pair<std::string, std::string>> scripts = {{"archipelago (default)", defaultScript()}};
    for (const char* name : {"two-continents", "lake-world", "big-island"}) {
        std::ifstream in(examplesFolder + "/" + name + ".txt", std::ios::binary);
        scripts.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    scripts.emplace_back("heavy, 200 islands", heavyScript(200));
    return scripts;
}

}  // namespace bench
