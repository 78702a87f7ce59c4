#pragma once

// Reads the examples out of the script reference (docs/scripting.md): every
// ```script block with the marker on the line before it,
//   <!-- snippet: NAME seed=N players=P expect="RESULT" [seeds=A-B] [FIGURE=N ...] [picture=no] -->
// and, unless picture=no, the picture line right after the block,
//   ![... seed N ...](scripting/NAME.png)
// Anything that breaks these rules is a problem, so that no example can drop
// out of the test unnoticed.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference {

// Figures a marker may state, with the statistics report line each is read
// from; "objects" comes from the tool's JSON instead.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> ReportFigures{{
    {"land", "Land"},
    {"islands", "Islands"},
    {"island1", "Island 1"},
    {"island2", "Island 2"},
    {"island3", "Island 3"},
    {"island4", "Island 4"},
    {"highest", "Highest Land"},
    {"wildies", "Wildies"},
    {"trees", "Trees"},
    {"heads", "Heads"},
    {"level-players", "Players"},
}};
inline constexpr std::string_view ObjectsFigure = "objects";

struct SeedRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

struct Snippet {
    std::string name;
    int markerLine = 0;  // 1-based line of the marker in the page
    std::uint32_t seed = 0;
    int players = 0;  // 0 lets the script's PLAYERS line choose
    std::optional<SeedRange> alsoSeeds;
    std::string expectedResult;
    std::map<std::string, long long> figures;
    bool hasPicture = true;
    std::string script;  // every line ended by CR LF, the language's line end
};

struct Page {
    std::vector<Snippet> snippets;
    std::vector<std::string> problems;  // each starts with "line N: "
};

Page readPage(std::string_view markdown);

// Keeps failure messages of parameterised tests readable.
inline void PrintTo(const Snippet& snippet, std::ostream* out) {
    *out << "snippet " << snippet.name << " (line " << snippet.markerLine << ")";
}

}  // namespace reference
