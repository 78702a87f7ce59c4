#pragma once

// Where the four rectangle values of a script line are written, so that a
// rectangle picked on the map can take their place.

#include <optional>
#include <string_view>

namespace script {

// Characters [from, to) of the line as written.
struct TextSpan {
    int from = 0;
    int to = 0;
    bool operator==(const TextSpan&) const = default;
};

// For an ISLAND, RSITE, HEAD, WILDIES, TREES or OBJECT line (one line without
// its line end): from the first character of its first corner value to the
// last of its fourth, blanks inside kept. Nothing for other lines, or when
// the line does not reach its fourth corner value.
std::optional<TextSpan> rectangleSpanOfLine(std::string_view line);

}  // namespace script
