// Checks of the terrain commands: islands and smoothing.

#include "script/CheckContext.h"

namespace script::check {

// Each drawn value below is checked by its own argument position (2 to 8), and `size`, the corners
// and `height` are each tested only when a value was drawn.
void checkIsland(LineCheck& check, RunState& state) {
    const auto count = check.lowCount(
        1, Chance::Certain, [](int none) { return "a count of " + std::to_string(none) + " makes no island"; });
    if (!count) return;
    const auto shape = check.drawn(2, Chance::Certain);
    const auto size = check.drawn(3, Chance::Certain);
    const auto height = check.drawn(4, Chance::Certain);
    const auto x1 = check.drawn(5, Chance::Certain);
    const auto y1 = check.drawn(6, Chance::Certain);
    const auto x2 = check.drawn(7, Chance::Certain);
    const auto y2 = check.drawn(8, Chance::Certain);

    // A size drawn in -2..5 is only possibly negative, so the fault is Possible; a size drawn in
    // -3..-1 is always negative, so it is Certain.
    if (size && size->min < 0)
        check.fault(size->max < 0 ? Chance::Certain : Chance::Possible, 3, check.spanOf(3),
                    "an island's size cannot be negative and the line fails; write 0 or more");
    // The first corner is clamped onto the map.
    if (x1) check.warnClamped(5, *x1);
    if (y1) check.warnClamped(6, *y1);
    // The second corner is used as drawn. A rectangle marks every cell up to
    // it; the other shapes start or centre somewhere in the box.
    const bool alwaysRectangle = shape && shape->fixed() && shape->min == 2;
    // `k` follows the argument position, 7 for x2 and then 8 for y2, for both the fault and its
    // span.
    int k = 7;
    for (const auto& corner : {x2, y2}) {
        if (corner && !corner->within(0, 127)) {
            const Chance outsideMap = outside(*corner, 0, 127);
            check.fault(alwaysRectangle ? outsideMap : Chance::Possible, k, check.spanOf(k),
                        rangeText(*corner) +
                            " lies outside the map (0 to 127): only the first corner is clamped, "
                            "so a rectangle island (shape 2) fails the line and the other shapes fail when they start "
                            "or centre outside; keep it within 0 to 127");
        }
        ++k;
    }

    if (!height) return;
    if (height->contains(-1))
        check.warning(4, check.spanOf(4),
                      "height -1 is the mark of the island being built: its cells stay marked and the next island "
                      "takes them over wherever they lie");
    // A height fixed at exactly -1 gets only the warning above. A range such as -3..5 gets both
    // warnings.
    if (height->min < 0 && !(height->fixed() && height->min == -1))
        check.warning(4, check.spanOf(4),
                      "negative heights cannot be stored in a level: unless a later line covers them the run ends "
                      "with \"Negative heights written as sea! \"; use 0 for a lake");
    // These running extremes carry over to later lines, where `checkSmooth` tests them.
    state.lowestHeight = std::min(state.lowestHeight, height->min);
    state.highestHeight = std::max(state.highestHeight, height->max);
    if (height->min != 0 || height->max != 0) state.landPossible = true;
}

// Eight neighbours of 4095 sum to 32760 and fit in 16 bits, while eight of 4096 give 32768 and
// overflow. On the low side, -4096 × 8 = -32768 still fits.
void checkSmooth(LineCheck& check, RunState& state) {
    const auto passes =
        check.lowCount(1, Chance::Certain, [](int none) { return std::to_string(none) + " passes smooth nothing"; });
    if (!passes) return;
    // A cell becomes the mean of its eight neighbours, summed in 16 bits.
    if (state.highestHeight > 4095 || state.lowestHeight < -4096)
        check.fault(Chance::Possible, 0, check.lineSpan(),
                    "islands up to height " + std::to_string(std::max(state.highestHeight, -state.lowestHeight)) +
                        " come before this line: smoothing sums eight neighbours in 16 bits, which overflows above "
                        "a height of about 4095 and fails the line; keep island heights below 4096");
}

}  // namespace script::check
