// Checks of RSITE lines: whether the line is carried out at all, the player
// number, and the box the site search draws its cells from.

#include "script/CheckContext.h"

namespace script::check {
namespace {

// The search's 8 x 8 block spans x - 3 to x + 4, so a land cell below 3 or
// above 123 makes it read outside the map.
constexpr int FirstSafeCell = 3;
// The block reaches x + 4, so 123 + 4 = 127 is the last map cell, just as 3 - 3 = 0 is the first.
constexpr int LastSafeCell = 123;
// Entries still at (0, 0) refuse every cell up to 15 on both axes, and the
// player's own entry is (0, 0) during its search.
constexpr int RefusedCorner = 15;

// Only the low bounds are clamped here; upper bounds are floored at 0 by checkSite but may stay
// above 127, which checkBox reports.
Interval clamped(const Interval& value) { return {std::clamp(value.min, 0, 127), std::clamp(value.max, 0, 127)}; }

// The cells the search can draw on one axis after clamping the low bound
// and ordering the pair.
Interval searchedCells(const Interval& low, const Interval& high) {
    // Either bound of a drawn pair may end up as the low one, so the span covers both; for
    // example, low {-5, 10} and high {8, 200} give {0, 200}.
    const Interval lows = clamped(low);
    return {std::min(lows.min, high.min), std::max(lows.max, high.max)};
}

// An entry of state.players carries the line out while its placed-site count is below its player
// count.
Chance carriedOut(const RunState& state) {
    const auto carried =
        std::count_if(state.players.begin(), state.players.end(), [](PlayerState s) { return s.sites < s.players; });
    if (carried == 0) return Chance::Never;
    return carried == std::ssize(state.players) ? Chance::Certain : Chance::Possible;
}

int mostPlayers(const RunState& state) {
    int most = 0;
    for (const PlayerState s : state.players) most = std::max(most, s.players);
    return most;
}

// Reported at most once per run, and not at all when a PLAYERS line comes before this line.
void reportMissingPlayers(LineCheck& check, RunState& state) {
    if (state.missingPlayersReported) return;
    if (state.firstPlayersLine != 0 && state.firstPlayersLine < check.line.number) return;
    state.missingPlayersReported = true;
    if (state.firstPlayersLine == 0)
        check.warning(0, check.lineSpan(),
                      "no PLAYERS line: when '?' is chosen the player count stays 0 and every RSITE line is "
                      "ignored; add one before the first RSITE line, for example PLAYERS=RND(2-4)");
    else
        check.warning(0, check.lineSpan(),
                      "the PLAYERS line comes later, on line " + std::to_string(state.firstPlayersLine) +
                          ": when '?' is chosen the RSITE lines before it are ignored; move it above them");
}

// A site placed in `earlier` refuses every cell of the box when each cell is
// within the 16-cell clearance of each of its possible positions.
bool boxRefusedBy(const SitePlan& earlier, const Interval& x, const Interval& y) {
    // Every possible earlier position must refuse the whole box; with earlier.x = {40, 50}, the
    // box needs x.min >= 34 and x.max <= 55, and the same holds on y.
    return earlier.x.max - 16 <= x.min && x.max <= earlier.x.min + 15 && earlier.y.max - 16 <= y.min &&
           y.max <= earlier.y.min + 15;
}

// Lower bounds are parameters 4 and 5 and upper bounds 6 and 7, so each fault points at the
// parameter that reaches too far.
void checkBox(LineCheck& check, RunState& state, Chance carried, const std::optional<Interval>& player,
              const Interval& x, const Interval& y) {
    const struct {
        int lowParameter;
        int highParameter;
        Interval cells;
        const char* axis;
    } axes[] = {{4, 6, x, "x"}, {5, 7, y, "y"}};
    for (const auto& axis : axes) {
        const std::string name = axis.axis;
        // The else keeps a box past 127 from also getting the edge message.
        if (axis.cells.max > 127)
            check.fault(both(carried, Chance::Possible), axis.highParameter, check.spanOf(axis.highParameter),
                        "the search draws " + name + " up to " + std::to_string(axis.cells.max) +
                            ", outside the map (0 to 127): a draw there fails the line; keep the box within " +
                            std::to_string(FirstSafeCell) + " to " + std::to_string(LastSafeCell));
        else if (axis.cells.max > LastSafeCell)
            check.fault(both(carried, Chance::Possible), axis.highParameter, check.spanOf(axis.highParameter),
                        "the search may try " + name + " = " + std::to_string(LastSafeCell + 1) + " to " +
                            std::to_string(axis.cells.max) +
                            ": a land cell there makes the site's 8 x 8 block reach past the map's edge and the "
                            "line fails; keep the box within " +
                            std::to_string(FirstSafeCell) + " to " + std::to_string(LastSafeCell));
        // The reported range stops at 2, or at the box's own maximum when the whole box lies below
        // 3.
        if (axis.cells.min < FirstSafeCell)
            check.fault(both(carried, Chance::Possible), axis.lowParameter, check.spanOf(axis.lowParameter),
                        "the search may try " + name + " = " + std::to_string(axis.cells.min) + " to " +
                            std::to_string(std::min(axis.cells.max, FirstSafeCell - 1)) +
                            ": a land cell there makes the site's 8 x 8 block reach past the map's edge and the "
                            "line fails; keep the box within " +
                            std::to_string(FirstSafeCell) + " to " + std::to_string(LastSafeCell));
    }

    // Returns early, so a box in the refused corner is not compared with earlier sites.
    if (x.max <= RefusedCorner && y.max <= RefusedCorner) {
        check.warning(0, check.valueSpan(),
                      "no cell of this box can take a site: cells with x and y both 15 or less are always refused "
                      "(sites not yet placed count as standing at 0,0), so the site is searched for over the whole "
                      "map instead");
        return;
    }
    for (const SitePlan& earlier : state.sites) {
        // Only two fixed and equal player numbers count as the same player; ranges never do.
        const bool samePlayer = player && earlier.player && player->fixed() && earlier.player->fixed() &&
                                player->min == earlier.player->min;
        // The refusal test is skipped for the same player.
        if (samePlayer) {
            check.warning(1, check.spanOf(1),
                          "player " + std::to_string(player->min) + " already got a site on line " +
                              std::to_string(earlier.line) +
                              ": this line replaces it in the site table, and the first site's record stays in the "
                              "level");
        } else if (boxRefusedBy(earlier, x, y)) {
            check.warning(0, check.valueSpan(),
                          "a site placed in the box of line " + std::to_string(earlier.line) +
                              " refuses every cell of this box (sites keep 16 cells apart), so this site is then "
                              "searched for over the whole map instead; move the boxes apart");
        }
    }
}

}  // namespace

// carried is taken before the site counters advance, so this line's own site does not change its
// own chance.
void checkSite(LineCheck& check, RunState& state) {
    reportMissingPlayers(check, state);
    const Chance carried = carriedOut(state);
    check.whenNever = " (this RSITE line is carried out only with more players)";
    // Only explained when chosenPlayers is 0 and a PLAYERS line came before this one; otherwise
    // the missing-players warning covers it.
    if (carried == Chance::Never && state.chosenPlayers == 0 && state.firstPlayersLine != 0 &&
        state.firstPlayersLine < check.line.number)
        check.warning(0, check.lineSpan(),
                      "never carried out: with at most " + std::to_string(mostPlayers(state)) + " player" +
                          (mostPlayers(state) == 1 ? ", only the first RSITE line places a site"
                                                   : "s, only the first " + std::to_string(mostPlayers(state)) +
                                                         " RSITE lines place sites"));
    // Each entry advances up to its player count, so after mostPlayers RSITE lines every entry
    // yields Never.
    for (PlayerState& s : state.players)
        if (s.sites < s.players) ++s.sites;

    const auto player = check.drawn(1, carried);
    const auto radius = check.drawn(2, carried);
    const auto wildies = check.drawn(3, carried);
    const auto xMin = check.drawn(4, carried);
    const auto yMin = check.drawn(5, carried);
    const auto xMax = check.drawn(6, carried);
    const auto yMax = check.drawn(7, carried);
    // If any of the seven parameters is missing, the line is neither checked further nor recorded
    // as a site.
    if (!player || !radius || !wildies || !xMin || !yMin || !xMax || !yMax) return;

    // Ordering takes a negative upper bound into the byte that holds the lower one.
    int k = 6;
    for (const auto& high : {xMax, yMax}) {
        // A range reaching below 0 may fail the line; when even its maximum is negative, every
        // draw fails it.
        if (high->min < 0)
            check.fault(both(carried, high->max < 0 ? Chance::Certain : Chance::Possible), k, check.spanOf(k),
                        "a negative upper bound cannot be put in order and the line fails; write 0 to 127");
        ++k;
    }
    check.warnClamped(4, *xMin);
    check.warnClamped(5, *yMin);
    if (const Chance badPlayer = outside(*player, 0, 3); badPlayer != Chance::Never)
        check.fault(both(carried, badPlayer), 1, check.spanOf(1),
                    "player numbers are 0 to 3 (the first player is 0): with " + rangeText(*player) +
                        " nothing is placed and the line fails");

    // The else means the more-than-4-players fault is reported only when land is possible.
    if (!state.landPossible)
        check.fault(carried, 0, check.lineSpan(),
                    "there is no land yet (no ISLAND line before this one makes any), so the site search fails "
                    "with \"Insufficient land for SOR! \"; put the ISLAND lines first");
    else if (const Chance tooMany = state.playersAbove(4); tooMany != Chance::Never)
        check.fault(both(carried, Chance::Possible), 0, check.lineSpan(),
                    "with more than 4 players the site search tests its cells against a fifth site that does not "
                    "exist, and the line fails; the game has 1 to 4 players");

    // Negative upper bounds were reported above, so they are floored at 0 for the box.
    const Interval x = searchedCells(*xMin, {std::max(xMax->min, 0), std::max(xMax->max, 0)});
    const Interval y = searchedCells(*yMin, {std::max(yMax->min, 0), std::max(yMax->max, 0)});
    checkBox(check, state, carried, player, x, y);

    // Sites and object tallies grow only for lines that may be carried out, so later lines are
    // compared only against sites that can exist.
    if (carried != Chance::Never) {
        state.sites.push_back({check.line.number, player, x, y});
        countObjects(check, state, 9);
        state.wildiesAtMost += 8;
    }
}

}  // namespace script::check
