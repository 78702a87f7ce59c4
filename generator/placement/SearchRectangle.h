#pragma once

// The rectangle of an RSITE, WILDIES or TREES line, made usable for drawing cells.

#include "level/CellRectangle.h"

namespace placement {

using level::CellRectangle;

// Clamps the lower bounds into 0-127 and puts each pair in order. The upper
// bounds stay unclamped, and a lower bound taken from a negative upper bound
// is a byte overflow (ScriptFault).
CellRectangle clampAndOrder(CellRectangle rectangle);

}  // namespace placement
