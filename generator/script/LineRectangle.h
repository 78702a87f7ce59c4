#pragma once

// The rectangle of cells a script line works within, for showing it on the
// map while the line is edited.

#include <optional>
#include <string_view>

#include "level/CellRectangle.h"

namespace script {

using level::CellRectangle;

// For an ISLAND, RSITE, HEAD, WILDIES, TREES or OBJECT line (as written, one
// line without its line end): the cells its rectangle can reach, with the
// corners clamped and ordered as that command does, every value an RND range
// can draw included, and cut to the map. Nothing for other lines, for a
// rectangle whose values cannot be read, or one wholly outside the map.
std::optional<CellRectangle> rectangleOfLine(std::string_view line);

}  // namespace script
