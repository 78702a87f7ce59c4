#pragma once

// Writing a rectangle of cells, chosen on the map, into the line that uses
// it: the four values of the line's rectangle are replaced, in place, and
// everything else of the line is left as written.

#include <optional>
#include <string>
#include <string_view>

#include "script/CommandTable.h"
#include "script/LineRectangle.h"

namespace script {

// The 1-based position of the first of the four rectangle values (x, y, x, y)
// of `command`'s parameter list: 5 for ISLAND, 2 for TREES; 0 for a command
// without a rectangle.
[[nodiscard]] int rectangleParameter(const Command& command);

// `line` (as written, without its line end) with its rectangle values set to
// `cells` (xMin, yMin, xMax, yMax), so that rectangleOfLine() of the result
// is `cells`. Values missing at the end of the list are added. Nothing for a
// line without a rectangle, one whose list the interpreter cannot read, or
// one that lacks a value before its rectangle.
[[nodiscard]] std::optional<std::string> lineWithRectangle(std::string_view line, const CellRectangle& cells);

}  // namespace script
