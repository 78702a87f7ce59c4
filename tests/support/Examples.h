#pragma once

// The bundled example scripts (EXAMPLES_DIR): their names and their bytes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The text of the bundled example `name`, byte for byte; empty when it cannot be read.
inline std::string exampleScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(EXAMPLES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file names of every bundled example script, sorted.
inline std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name != "CMakeLists.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
