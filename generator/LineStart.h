#pragma once

// Where a run is in its script: reported as each line starts, so that a front
// end can mark the running line while a long line makes no progress steps, and
// can tell afterwards which line placed each object of the level.

#include <functional>
#include <vector>

struct LineStart {
    int line = 0;           // 1-based, as the run counts ("Error on Line N")
    int objectsBefore = 0;  // records in the level when the line started
};

// Called on the generating thread, before the line is carried out.
using LineCallback = std::function<void(const LineStart&)>;

// The line that placed the object in record slot `slot` (1 for the first
// object) of the run whose line starts, in order, are `starts`; 0 for slot 0,
// which no run writes.
[[nodiscard]] int lineThatPlaced(const std::vector<LineStart>& starts, int slot);
