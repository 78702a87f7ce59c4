// Checks of the object commands: stone heads, wildies and trees, custom
// objects, and the 2000 record slots they share.

#include <cmath>

#include "level/LevelLayout.h"
#include "script/CheckContext.h"
#include "script/CommandChecks.h"
#include "script/CommandParameters.h"

namespace script::check {
namespace {

constexpr long long CounterLimit = 32767;  // the generator counts wildies and trees in 16 bits

// Whether every value of `values` that lies in [low, high] is one of `allowed`.
bool insideOnly(const Interval& values, int low, int high, const Interval& allowed) {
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
    if (state.playersAbove(4) == Chance::Never) return;
    check.fault(Chance::Possible, 0, check.lineSpan(),
                "with more than 4 players every cell tested against the sites reads past the four sites and the "
                "line fails; the game has 1 to 4 players");
}

// A cell drawn with randomInteger(a, b), a from parameter `low` and b from
// `high`, read from the grid without clamping.
void checkDrawnCell(LineCheck& check, Chance chance, const DrawnParameter& low, const Interval& lows,
                    const DrawnParameter& high, const Interval& highs, const std::string& what) {
    const DrawBetween cells = drawBetween(lows, highs);
    if (cells.overflow != Chance::Never)
        check.fault(both(chance, cells.overflow), high,
                    "the range from " + std::string(low.name) +
                        " to this bound can hold more values than the generator can draw from (32767)");
    const Chance off = outside(cells.hull, 0, 127);
    if (off == Chance::Never) return;
    check.fault(both(chance, off), lows.within(0, 127) ? high : low,
                what + " can be drawn as " + rangeText(cells.hull) +
                    ": a cell outside the map (0 to 127) fails "
                    "the line; keep both bounds within 0 to 127");
}

}  // namespace

void countObjects(LineCheck& check, RunState& state, long long count) {
    state.objectsAtMost += std::max(count, 0LL);
    if (state.objectLimitReported || state.objectsAtMost <= level::RecordSlots) return;
    state.objectLimitReported = true;
    check.warning(0, check.lineSpan(),
                  "up to " + std::to_string(state.objectsAtMost) +
                      " objects by this line: a level holds 2000, and one more ends the run with \"More than 2000 "
                      "objects generated! \"",
                  true);
}

void checkHead(LineCheck& check, RunState& state) {
    // The choice starts as 1, 2 or 3; 1 draws the first choice, a 2 then
    // draws the second, and a 3 then draws the third. Only the last can be
    // reached on every run.
    const auto firstChoice = check.drawn(Head::firstChoice, Chance::Possible);
    const auto secondChoice = check.drawn(Head::secondChoice, Chance::Possible);
    const bool alwaysThird =
        firstChoice && secondChoice && firstChoice->within(2, 3) && secondChoice->fixed() && secondChoice->min == 3;
    const auto thirdChoice = check.drawn(Head::thirdChoice, alwaysThird ? Chance::Certain : Chance::Possible);

    const auto kind = check.drawn(Head::kind, Chance::Certain);
    const auto radius = check.drawn(Head::radius, Chance::Certain);
    const auto linkByte10 = check.drawn(Head::linkByte10, Chance::Certain);
    const auto linkByte11 = check.drawn(Head::linkByte11, Chance::Certain);
    const auto linkWord33 = check.drawn(Head::linkWord33, Chance::Certain);
    const auto xMin = check.drawn(Head::xMin, Chance::Certain);
    const auto yMin = check.drawn(Head::yMin, Chance::Certain);
    const auto xMax = check.drawn(Head::xMax, Chance::Certain);
    const auto yMax = check.drawn(Head::yMax, Chance::Certain);
    if (!kind || !radius || !linkByte10 || !linkByte11 || !linkWord33 || !xMin || !yMin || !xMax || !yMax) return;

    const std::string storedAsAByte = " is stored as a byte: write 0 to 255";
    if (const Chance bad = outside(*linkByte10, 0, 255); bad != Chance::Never)
        check.fault(bad, Head::linkByte10, std::string(Head::linkByte10.name) + storedAsAByte);
    // Kinds 2 and 3 store 1 in place of the second link byte.
    const Chance linkByte11Read = kind->within(2, 3)  ? Chance::Never
                                  : kind->meets(2, 3) ? Chance::Possible
                                                      : Chance::Certain;
    if (const Chance bad = outside(*linkByte11, 0, 255); bad != Chance::Never && linkByte11Read != Chance::Never)
        check.fault(both(bad, linkByte11Read), Head::linkByte11, std::string(Head::linkByte11.name) + storedAsAByte);
    if (const Chance bad = outside(*linkWord33, -10922, 10922); bad != Chance::Never)
        check.fault(
            bad, Head::linkWord33,
            "three times " + std::string(Head::linkWord33.name) + " must fit in 16 bits: write -10922 to 10922");

    // The choice ends as a value of the third choice, of the second other
    // than 3, or of the first other than 2 and 3.
    const bool allBadThird = !thirdChoice || !thirdChoice->meets(0, 255);
    const bool allBadSecond = !secondChoice || (allBadThird && insideOnly(*secondChoice, 0, 255, {3, 3}));
    const bool allBadFirst =
        !firstChoice || (insideOnly(*firstChoice, 0, 255, {2, 3}) && (!firstChoice->contains(2) || allBadSecond) &&
                         (!firstChoice->contains(3) || allBadThird));
    const Chance choiceFails = allBadFirst && allBadSecond && allBadThird ? Chance::Certain : Chance::Possible;
    const auto checkChoice = [&](const DrawnParameter& parameter, const std::optional<Interval>& choice) {
        if (choice && !choice->within(0, 255)) check.fault(choiceFails, parameter, "the choice" + storedAsAByte);
    };
    checkChoice(Head::firstChoice, firstChoice);
    checkChoice(Head::secondChoice, secondChoice);
    checkChoice(Head::thirdChoice, thirdChoice);

    checkDrawnCell(check, Chance::Certain, Head::xMin, *xMin, Head::xMax, *xMax, "x");
    checkDrawnCell(check, Chance::Certain, Head::yMin, *yMin, Head::yMax, *yMax, "y");
    const auto checkOrder = [&](const DrawnParameter& parameter, const Interval& low, const Interval& high) {
        if (low.min > high.max)
            check.warning(parameter,
                          "a stone head's box is used as written, not put in order: with the low bound above the "
                          "high one the search draws from high + 1 to low; write the smaller bound first");
    };
    checkOrder(Head::xMin, *xMin, *xMax);
    checkOrder(Head::yMin, *yMin, *yMax);

    // The radius becomes a byte when the search tests a land cell; without
    // land the search fails anyway, so a radius that is never a byte always fails.
    if (const Chance bad = outside(*radius, 0, 255); bad != Chance::Never)
        check.fault(bad, Head::radius,
                    "the clearance radius is a byte: write 0 to 255 (the line fails when the search finds land)");
    else if (radius->min >= 127 && state.playersAbove(0) == Chance::Certain)
        check.fault(Chance::Certain, Head::radius,
                    "a radius of 127 or more keeps every cell of the map near a site, so the search fails with "
                    "\"Insufficient land for Stonehead! \"");
    else if (radius->max >= 127 && state.playersAbove(0) != Chance::Never)
        check.fault(Chance::Possible, Head::radius,
                    "a radius of 127 or more keeps every cell of the map near a site, so the search fails with "
                    "\"Insufficient land for Stonehead! \"");

    if (!state.landPossible)
        reportNoLand(check, Chance::Certain, "Insufficient land for Stonehead! ");
    else
        reportTooManyPlayers(check, state);
    countObjects(check, state, 3);
}

namespace {

enum class Scattered { Wildies, Trees };

void checkScatter(LineCheck& check, RunState& state, Scattered scattered) {
    const bool wildies = scattered == Scattered::Wildies;
    const auto density = check.lowReal(Scatter::density, Chance::Certain);
    const auto xMin = check.drawn(Scatter::xMin, Chance::Certain);
    const auto yMin = check.drawn(Scatter::yMin, Chance::Certain);
    const auto xMax = check.drawn(Scatter::xMax, Chance::Certain);
    const auto yMax = check.drawn(Scatter::yMax, Chance::Certain);
    if (!density || !xMin || !yMin || !xMax || !yMax) return;

    // The lower bound is clamped onto the map; the upper one is counted over as given.
    const auto checkUpperBound = [&](const DrawnParameter& parameter, const Interval& high) {
        if (const Chance off = outside(high, 0, 127); off != Chance::Never)
            check.fault(off, parameter,
                        rangeText(high) +
                            " lies outside the map (0 to 127): counting the land there fails the "
                            "line; write 0 to 127");
    };
    checkUpperBound(Scatter::xMax, *xMax);
    checkUpperBound(Scatter::yMax, *yMax);
    check.warnClamped(Scatter::xMin, *xMin);
    check.warnClamped(Scatter::yMin, *yMin);

    const std::string things = wildies ? "wildies" : "trees";
    if (*density < 0)
        check.warning(Scatter::density, "a negative density places no " + things);
    else if (*density == 0)
        check.warning(Scatter::density,
                      "density 0 still places one: the line always makes one attempt more than the density asks for");
    else if (*density > 100)
        check.warning(Scatter::density, "the density is a percentage of the box's land cells: above 100 the " + things +
                                            " outnumber the land cells");

    // N = round(land x density) / 100 attempts must fit in 16 bits.
    const auto cells = [](const Interval& low, const Interval& high) {
        const int from = std::min(std::clamp(low.min, 0, 127), std::max(high.min, 0));
        const int to = std::min(std::max(std::clamp(low.max, 0, 127), high.max), 127);
        return std::max(to - from + 1, 0);
    };
    const double mostLand = static_cast<double>(cells(*xMin, *xMax)) * cells(*yMin, *yMax);
    const double mostAttempts = std::floor(mostLand * std::fabs(static_cast<double>(*density)) / 100.0);
    if (state.landPossible && mostAttempts > 32767)
        check.fault(Chance::Possible, Scatter::density,
                    "with this density a box with more than " +
                        std::to_string(static_cast<long long>(3276800.0 / std::fabs(static_cast<double>(*density)))) +
                        " land cells makes more attempts than the generator can count (32767), and the line fails");

    if (!state.landPossible) {
        check.warning(0, check.lineSpan(),
                      "there is no land yet (no ISLAND line before this one makes any), so this places no " + things);
        return;
    }
    reportTooManyPlayers(check, state);
    const long long placed = *density < 0 ? 0 : static_cast<long long>(std::min(mostAttempts, 1e9)) + 1;
    long long& counter = wildies ? state.wildiesAtMost : state.treesAtMost;
    counter += placed;
    if (counter > CounterLimit && counter - placed <= CounterLimit)
        check.fault(Chance::Possible, Scatter::density,
                    "up to " + std::to_string(counter) + " " + things +
                        " by this line: the generator counts them in 16 bits and fails the line past 32767");
    countObjects(check, state, placed);
}

}  // namespace

void checkWildies(LineCheck& check, RunState& state) { checkScatter(check, state, Scattered::Wildies); }

void checkTrees(LineCheck& check, RunState& state) { checkScatter(check, state, Scattered::Trees); }

void checkObjects(LineCheck& check, RunState& state) {
    const auto count = check.lowCount(Objects::count, Chance::Certain, [](int none) {
        return "a count of " + std::to_string(none) + " places no object";
    });
    if (!count) return;
    const auto model = check.drawn(Objects::model, Chance::Certain);
    const auto type = check.drawn(Objects::type, Chance::Certain);
    const auto owner = check.drawn(Objects::owner, Chance::Certain);
    const auto xLow = check.drawn(Objects::xLow, Chance::Certain);
    const auto yLow = check.drawn(Objects::yLow, Chance::Certain);
    const auto xHigh = check.drawn(Objects::xHigh, Chance::Certain);
    const auto yHigh = check.drawn(Objects::yHigh, Chance::Certain);
    if (!model || !type || !owner || !xLow || !yLow || !xHigh || !yHigh) return;

    checkDrawnCell(check, Chance::Certain, Objects::xLow, *xLow, Objects::xHigh, *xHigh, "an object's x");
    checkDrawnCell(check, Chance::Certain, Objects::yLow, *yLow, Objects::yHigh, *yHigh, "an object's y");
    // The record bytes are drawn once a land cell is found; without land the
    // search fails anyway.
    const auto checkRecordByte = [&](const DrawnParameter& parameter, const Interval& byte) {
        if (const Chance bad = outside(byte, 0, 255); bad != Chance::Never)
            check.fault(bad, parameter, "a record byte: write 0 to 255");
    };
    checkRecordByte(Objects::model, *model);
    checkRecordByte(Objects::type, *type);
    checkRecordByte(Objects::owner, *owner);
    if (!state.landPossible) reportNoLand(check, Chance::Certain, "Insufficient land for custom object! ");
    countObjects(check, state, *count);
}

}  // namespace script::check
