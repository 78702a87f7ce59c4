// Checks of the object commands: stone heads, wildies and trees, custom
// objects, and the 2000 record slots they share.

#include <cmath>

#include "level/LevelLayout.h"
#include "script/CheckContext.h"

namespace script::check {
namespace {

constexpr long long CounterLimit = 32767;  // the generator counts wildies and trees in 16 bits

// Whether every value of `values` that lies in [low, high] is one of `allowed`.
bool insideOnly(const Interval& values, int low, int high, const Interval& allowed) {
    // Only the values inside [low, high] are tested. For values 3 to 300 with low 0, high 255 and
    // allowed 3 to 3, the tested part is 3 to 255 and the result is false. For values 300 to 400
    // nothing is tested, so the result is true.
    const int from = std::max(values.min, low);
    const int to = std::min(values.max, high);
    return from > to || (allowed.min <= from && to <= allowed.max);
}

void reportNoLand(LineCheck& check, Chance chance, const std::string& failure) {
    check.fault(chance, 0, check.lineSpan(),
                "there is no land yet (no ISLAND line before this one makes any), so the search fails with \"" +
                    failure + "\"; put the ISLAND lines first");
}

void reportTooManyPlayers(LineCheck& check, const RunState& state) {
    // Nothing is reported when no run can have more than 4 players; otherwise the fault is given
    // as Possible, even when every run has more.
    if (state.playersAbove(4) == Chance::Never) return;
    check.fault(Chance::Possible, 0, check.lineSpan(),
                "with more than 4 players every cell tested against the sites reads past the four sites and the "
                "line fails; the game has 1 to 4 players");
}

// A cell drawn with randomInteger(a, b), a from parameter `lowK` and b from
// `highK`, read from the grid without clamping.
void checkDrawnCell(LineCheck& check, Chance chance, int lowK, const Interval& lows, int highK, const Interval& highs,
                    const std::string& what) {
    // drawBetween gives the hull of the cells the draw can reach and whether the range can hold
    // too many values to draw from.
    const DrawBetween cells = drawBetween(lows, highs);
    if (cells.overflow != Chance::Never)
        check.fault(both(chance, cells.overflow), highK, check.spanOf(highK),
                    "the range from " + std::string(check.command.parameters[static_cast<std::size_t>(lowK - 1)].name) +
                        " to this bound can hold more values than the generator can draw from (32767)");
    const Chance off = outside(cells.hull, 0, 127);
    if (off == Chance::Never) return;
    // The fault goes to the high bound when every low value lies on the map, otherwise to the low
    // bound.
    const int k = lows.within(0, 127) ? highK : lowK;
    check.fault(both(chance, off), k, check.spanOf(k),
                what + " can be drawn as " + rangeText(cells.hull) +
                    ": a cell outside the map (0 to 127) fails "
                    "the line; keep both bounds within 0 to 127");
}

}  // namespace

void countObjects(LineCheck& check, RunState& state, long long count) {
    // Negative counts add nothing. The total is an upper bound carried from line to line in state.
    state.objectsAtMost += std::max(count, 0LL);
    // The warning is given once per run, on the first line that takes the total past
    // level::RecordSlots; later lines only add to the total.
    if (state.objectLimitReported || state.objectsAtMost <= level::RecordSlots) return;
    state.objectLimitReported = true;
    check.warning(0, check.lineSpan(),
                  "up to " + std::to_string(state.objectsAtMost) +
                      " objects by this line: a level holds 2000, and one more ends the run with \"More than 2000 "
                      "objects generated! \"",
                  true);
}

void checkHead(LineCheck& check, RunState& state) {
    // The choice starts as 1, 2 or 3; 1 draws parameter 6, a 2 then draws
    // parameter 7, and a 3 then draws parameter 8. Only the last can be
    // reached on every run.
    const auto choice1 = check.drawn(6, Chance::Possible);
    const auto choice2 = check.drawn(7, Chance::Possible);
    // Parameter 8 is drawn on every run only when choice 1 is always 2 or 3 and choice 2 is always
    // exactly 3.
    const bool alwaysThird = choice1 && choice2 && choice1->within(2, 3) && choice2->fixed() && choice2->min == 3;
    const auto choice3 = check.drawn(8, alwaysThird ? Chance::Certain : Chance::Possible);

    const auto kind = check.drawn(1, Chance::Certain);
    const auto radius = check.drawn(2, Chance::Certain);
    const auto value3 = check.drawn(3, Chance::Certain);
    const auto value4 = check.drawn(4, Chance::Certain);
    const auto value5 = check.drawn(5, Chance::Certain);
    const auto xMin = check.drawn(9, Chance::Certain);
    const auto yMin = check.drawn(10, Chance::Certain);
    const auto xMax = check.drawn(11, Chance::Certain);
    const auto yMax = check.drawn(12, Chance::Certain);
    // If any of these parameters cannot be read, the checks end here, including the byte checks
    // below on the choices already drawn.
    if (!kind || !radius || !value3 || !value4 || !value5 || !xMin || !yMin || !xMax || !yMax) return;

    if (const Chance bad = outside(*value3, 0, 255); bad != Chance::Never)
        check.fault(bad, 3, check.spanOf(3), "value3 is stored as a byte: write 0 to 255");
    // Kinds 2 and 3 store 1 in place of value4.
    const Chance value4Read = kind->within(2, 3)  ? Chance::Never
                              : kind->meets(2, 3) ? Chance::Possible
                                                  : Chance::Certain;
    // value4 is checked only when the kind can be other than 2 or 3. A kind that is always 2 or 3
    // silences the check, and one that may be 2 or 3 lowers the fault to Possible.
    if (const Chance bad = outside(*value4, 0, 255); bad != Chance::Never && value4Read != Chance::Never)
        check.fault(both(bad, value4Read), 4, check.spanOf(4), "value4 is stored as a byte: write 0 to 255");
    // 10922 is the largest magnitude whose triple, 32766, fits in 16 bits; 10923 would give 32769
    // or -32769.
    if (const Chance bad = outside(*value5, -10922, 10922); bad != Chance::Never)
        check.fault(bad, 5, check.spanOf(5), "three times value5 must fit in 16 bits: write -10922 to 10922");

    // The choice ends as a value of parameter 8, of 7 other than 3, or of 6 other than 2 and 3.
    const bool allBad8 = !choice3 || !choice3->meets(0, 255);
    // Parameter 7 is all bad when every byte value it can take is 3, which passes the choice on to
    // an all-bad parameter 8. Values outside 0 to 255 fail anyway, so a 7 written as 3 or as 300
    // counts as all bad when 8 is.
    const bool allBad7 = !choice2 || (allBad8 && insideOnly(*choice2, 0, 255, {3, 3}));
    // Parameter 6 also needs each of 2 and 3 that it can take to lead to an all-bad parameter 7 or
    // 8.
    const bool allBad6 = !choice1 || (insideOnly(*choice1, 0, 255, {2, 3}) && (!choice1->contains(2) || allBad7) &&
                                      (!choice1->contains(3) || allBad8));
    // A choice outside 0 to 255 fails certainly only when no path can end on a byte; otherwise
    // each such fault is Possible.
    const Chance choiceFails = allBad6 && allBad7 && allBad8 ? Chance::Certain : Chance::Possible;
    int k = 6;
    for (const auto& choice : {choice1, choice2, choice3}) {
        if (choice && !choice->within(0, 255))
            check.fault(choiceFails, k, check.spanOf(k), "the choice is stored as a byte: write 0 to 255");
        ++k;
    }

    checkDrawnCell(check, Chance::Certain, 9, *xMin, 11, *xMax, "x");
    checkDrawnCell(check, Chance::Certain, 10, *yMin, 12, *yMax, "y");
    // low.min > high.max means every drawn low lies above every drawn high, so the warning is
    // given only for a box that is reversed on every run.
    for (const auto& [lowK, low, high] : {std::tuple{9, *xMin, *xMax}, std::tuple{10, *yMin, *yMax}})
        if (low.min > high.max)
            check.warning(lowK, check.spanOf(lowK),
                          "a stone head's box is used as written, not put in order: with the low bound above the "
                          "high one the search draws from high + 1 to low; write the smaller bound first");

    // The radius becomes a byte when the search tests a land cell; without
    // land the search fails anyway, so a radius that is never a byte always fails.
    if (const Chance bad = outside(*radius, 0, 255); bad != Chance::Never)
        check.fault(bad, 2, check.spanOf(2),
                    "the clearance radius is a byte: write 0 to 255 (the line fails when the search finds land)");
    else if (radius->min >= 127 && state.playersAbove(0) == Chance::Certain)
        check.fault(Chance::Certain, 2, check.spanOf(2),
                    "a radius of 127 or more keeps every cell of the map near a site, so the search fails with "
                    "\"Insufficient land for Stonehead! \"");
    else if (radius->max >= 127 && state.playersAbove(0) != Chance::Never)
        check.fault(Chance::Possible, 2, check.spanOf(2),
                    "a radius of 127 or more keeps every cell of the map near a site, so the search fails with "
                    "\"Insufficient land for Stonehead! \"");

    // The player check is made only when land can exist; without land the line fails whatever else
    // it holds.
    if (!state.landPossible)
        reportNoLand(check, Chance::Certain, "Insufficient land for Stonehead! ");
    else
        reportTooManyPlayers(check, state);
    // Each stone head line adds 3 to the object count, whatever its search finds.
    countObjects(check, state, 3);
}

void checkScatter(LineCheck& check, RunState& state) {
    // Wildies and trees share this check; the letters pick the wording and the counter.
    const bool wildies = check.command.letters == "WI";
    const auto density = check.lowReal(1, Chance::Certain);
    const auto xMin = check.drawn(2, Chance::Certain);
    const auto yMin = check.drawn(3, Chance::Certain);
    const auto xMax = check.drawn(4, Chance::Certain);
    const auto yMax = check.drawn(5, Chance::Certain);
    if (!density || !xMin || !yMin || !xMax || !yMax) return;

    // The lower bound is clamped onto the map; the upper one is counted over as given.
    int k = 4;
    // k follows the two upper bounds, parameters 4 and 5.
    for (const auto& high : {xMax, yMax}) {
        if (const Chance off = outside(*high, 0, 127); off != Chance::Never)
            check.fault(off, k, check.spanOf(k),
                        rangeText(*high) +
                            " lies outside the map (0 to 127): counting the land there fails the "
                            "line; write 0 to 127");
        ++k;
    }
    check.warnClamped(2, *xMin);
    check.warnClamped(3, *yMin);

    const std::string things = wildies ? "wildies" : "trees";
    if (*density < 0)
        check.warning(1, check.spanOf(1), "a negative density places no " + things);
    else if (*density == 0)
        check.warning(1, check.spanOf(1),
                      "density 0 still places one: the line always makes one attempt more than the density asks for");
    else if (*density > 100)
        check.warning(1, check.spanOf(1),
                      "the density is a percentage of the box's land cells: above 100 the " + things +
                          " outnumber the land cells");

    // N = round(land x density) / 100 attempts must fit in 16 bits.
    const auto cells = [](const Interval& low, const Interval& high) {
        // The most cells come from taking the lowest start and the highest end that the clamped
        // low bound and the high bound can give: low 0 and high 127 give 127 - 0 + 1 = 128. A high
        // bound below 0 starts the box at 0.
        const int from = std::min(std::clamp(low.min, 0, 127), std::max(high.min, 0));
        const int to = std::min(std::max(std::clamp(low.max, 0, 127), high.max), 127);
        return std::max(to - from + 1, 0);
    };
    const double mostLand = static_cast<double>(cells(*xMin, *xMax)) * cells(*yMin, *yMax);
    // With a 128 by 128 box and density 300, floor(16384 x 300 / 100) = 49152 attempts, past
    // 32767. The message's threshold is then 3276800 / 300, which prints as 10922 cells.
    const double mostAttempts = std::floor(mostLand * std::fabs(static_cast<double>(*density)) / 100.0);
    // mostLand counts every cell of the box as land, so this fault is only Possible.
    if (state.landPossible && mostAttempts > 32767)
        check.fault(Chance::Possible, 1, check.spanOf(1),
                    "with this density a box with more than " +
                        std::to_string(static_cast<long long>(3276800.0 / std::fabs(static_cast<double>(*density)))) +
                        " land cells makes more attempts than the generator can count (32767), and the line fails");

    // Without land nothing is placed, so the counters are left as they are.
    if (!state.landPossible) {
        check.warning(0, check.lineSpan(),
                      "there is no land yet (no ISLAND line before this one makes any), so this places no " + things);
        return;
    }
    reportTooManyPlayers(check, state);
    // The +1 is the attempt made beyond the density. The cap at 1e9 keeps the cast in range, and a
    // negative density places nothing.
    const long long placed = *density < 0 ? 0 : static_cast<long long>(std::min(mostAttempts, 1e9)) + 1;
    long long& counter = wildies ? state.wildiesAtMost : state.treesAtMost;
    counter += placed;
    // The fault is given only on the line that takes the counter past 32767, not on the lines
    // after it.
    if (counter > CounterLimit && counter - placed <= CounterLimit)
        check.fault(Chance::Possible, 1, check.spanOf(1),
                    "up to " + std::to_string(counter) + " " + things +
                        " by this line: the generator counts them in 16 bits and fails the line past 32767");
    countObjects(check, state, placed);
}

void checkObjects(LineCheck& check, RunState& state) {
    // The lambda builds the text lowCount reports for a count that places nothing.
    const auto count = check.lowCount(
        1, Chance::Certain, [](int none) { return "a count of " + std::to_string(none) + " places no object"; });
    if (!count) return;
    const auto model = check.drawn(2, Chance::Certain);
    const auto type = check.drawn(3, Chance::Certain);
    const auto owner = check.drawn(4, Chance::Certain);
    const auto xLow = check.drawn(5, Chance::Certain);
    const auto yLow = check.drawn(6, Chance::Certain);
    const auto xHigh = check.drawn(7, Chance::Certain);
    const auto yHigh = check.drawn(8, Chance::Certain);
    if (!model || !type || !owner || !xLow || !yLow || !xHigh || !yHigh) return;

    // Parameters 5 and 7 bound x and parameters 6 and 8 bound y, each pair drawn as written.
    checkDrawnCell(check, Chance::Certain, 5, *xLow, 7, *xHigh, "an object's x");
    checkDrawnCell(check, Chance::Certain, 6, *yLow, 8, *yHigh, "an object's y");
    // The record bytes are drawn once a land cell is found; without land the
    // search fails anyway.
    int k = 2;
    // Parameters 2, 3 and 4 each fill one byte of the object's record.
    for (const auto& byte : {model, type, owner}) {
        if (const Chance bad = outside(*byte, 0, 255); bad != Chance::Never)
            check.fault(bad, k, check.spanOf(k), "a record byte: write 0 to 255");
        ++k;
    }
    if (!state.landPossible) reportNoLand(check, Chance::Certain, "Insufficient land for custom object! ");
    // A negative count adds nothing in countObjects.
    countObjects(check, state, *count);
}

}  // namespace script::check
