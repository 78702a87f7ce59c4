// Prints the golden cases (name, script, players, seed) as JSON, for the
// test that runs them in the WebAssembly module under node: both tests read
// one list. Scripts are bytes; each is printed as text of one character per
// byte, which the module reads back byte for byte.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "GoldenCases.h"

namespace {

std::string latin1AsUtf8(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace

int main() {
    nlohmann::json cases = nlohmann::json::array();
    for (const GoldenCase& golden : goldenCases())
        cases.push_back({{"name", golden.name},
                         {"script", latin1AsUtf8(golden.script)},
                         {"players", golden.players},
                         {"seed", golden.seed}});
    std::cout << cases.dump() << '\n';
    return std::cout ? 0 : 1;
}
