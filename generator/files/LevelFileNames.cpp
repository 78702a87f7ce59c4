/*
 * Works out the names levels are saved under. nextFreeLevelName passes each name in the folder
 * through gameNumberOf, marks which of the numbers 1 to 9999 the LEVLnnnn pattern already takes,
 * and formats its pick with gameName. withLevelExtension looks only at the last part of a path and
 * adds .DAT when that part has no extension.
 */
#include "files/LevelFileNames.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace files {

namespace {

constexpr int HighestNumber = 9999;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The n of LEVLnnnn.DAT or LEVLnnnn.hdr, in any case; 0 for any other name.
int gameNumberOf(std::string_view name) {
    // A matching name is exactly 12 characters: LEVL, four digits and a four-character extension;
    // "LEVL12.DAT" has 10 and gives 0.
    if (name.size() != 12 || !equalIgnoringCase(name.substr(0, 4), "LEVL")) return 0;
    const std::string_view extension = name.substr(8);
    if (!equalIgnoringCase(extension, ".DAT") && !equalIgnoringCase(extension, ".HDR")) return 0;
    int number = 0;
    for (const char digit : name.substr(4, 4)) {
        if (!std::isdigit(static_cast<unsigned char>(digit))) return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// Pads to four digits, so 7 becomes "LEVL0007.DAT"; the callers here pass only 1 to 9999.
std::string gameName(int number) {
    const std::string digits = std::to_string(number);
    return "LEVL" + std::string(4 - digits.size(), '0') + digits + ".DAT";
}

}  // namespace

std::string nextFreeLevelName(const std::vector<std::string>& namesInFolder) {
    std::vector<bool> taken(HighestNumber + 1, false);
    int highest = 0;
    for (const std::string& name : namesInFolder) {
        const int number = gameNumberOf(name);
        // Every name that does not match, and "LEVL0000.DAT", lands in slot 0, which the search
        // below never checks.
        taken[static_cast<std::size_t>(number)] = true;
        highest = std::max(highest, number);
    }
    // With LEVL0041 the highest, this gives LEVL0042.DAT even when lower numbers are free; an
    // empty folder leaves highest at 0 and gives LEVL0001.DAT.
    if (highest < HighestNumber) return gameName(highest + 1);
    for (int number = 1; number <= HighestNumber; ++number)
        if (!taken[static_cast<std::size_t>(number)]) return gameName(number);
    return gameName(HighestNumber);  // every name taken
}

std::string withLevelExtension(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1;
    const std::string_view name = std::string_view(path).substr(nameStart);
    // Dots are looked for in the file name only, so "maps.v2/duel2" still gets .DAT.
    const std::size_t dot = name.find_last_of('.');
    // A leading dot starts a hidden file's name, not an extension.
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < name.size()) return path;
    // "duel2." becomes "duel2.DAT", not "duel2..DAT".
    if (!name.empty() && name.back() == '.') return path + "DAT";
    return path + ".DAT";
}

}  // namespace files
