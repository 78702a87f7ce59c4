#include "LineStart.h"

#include <algorithm>
#include <iterator>

// Objects are only ever appended, so the object counts at the line starts
// rise with the lines: the placing line is the last one that started with
// fewer objects than the slot's number.
int lineThatPlaced(const std::vector<LineStart>& starts, int slot) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), slot - 1,
                                        [](int count, const LineStart& start) { return count < start.objectsBefore; });
    if (after == starts.begin()) return 0;
    return std::prev(after)->line;
}
