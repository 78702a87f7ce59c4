// Random-walk blob: a walker circles the growing blob, keeping it on its right,
// and marks the cells it passes inside the rectangle with probability one half
// until the target area is marked.
//
// Deliberate quirks, each kept because seeds must reproduce their levels:
// - the start cell is marked but not counted;
// - the walker wraps around the map edges, the rectangle test does not;
// - a mark step that finds its cell already marked ends the walk early;
// - after a turn-back the walker runs on over marked cells but stops at the
//   odd stop values y = 126 heading south, y = 1 north, x = 1 west, x = 126 east;
// - the walk ends after MaxMarkSteps mark steps, so that a walker circling
//   outside its rectangle, or around holes it cannot reach, still ends.

#include "CheckedArithmetic.h"
#include "terrain/CreateIsland.h"

namespace terrain {

namespace {

constexpr long MaxMarkSteps = 1048576;

enum Heading { North, East, South, West };

constexpr int stepX[] = {0, 1, 0, -1};
constexpr int stepY[] = {-1, 0, 1, 0};

struct Walker {
    int x;
    int y;
    int heading;

    void step(int towards) {
        x = wrap(x + stepX[towards]);
        y = wrap(y + stepY[towards]);
        heading = towards;
    }

    bool atStopValue() const {
        switch (heading) {
            case South:
                return y == 126;
            case North:
                return y == 1;
            case West:
                return x == 1;
            default:
                return x == 126;
        }
    }

    // Right, straight on, left: the first free neighbour is taken. When all
    // three are marked the walker turns back and runs over marked cells.
    void move(const HeightCells& grid) {
        for (const int turn : {1, 0, 3}) {
            const int towards = (heading + turn) % 4;
            const int nextX = wrap(x + stepX[towards]);
            const int nextY = wrap(y + stepY[towards]);
            if (grid[nextX][nextY] != OutlineMarker) {
                step(towards);
                return;
            }
        }
        const int back = (heading + 2) % 4;
        do {
            step(back);
        } while (grid[x][y] == OutlineMarker && !atStopValue());
    }
};

}  // namespace

void markRandomWalk(HeightCells& heights, RandomSource& random, const Progress& progress, const IslandBounds& bounds) {
    const std::int16_t half = bounds.Size / 2;
    const std::int16_t startX = random.randomInteger(checked::add16(bounds.X1, half), checked::sub16(bounds.X2, half));
    const std::int16_t startY = random.randomInteger(checked::add16(bounds.Y1, half), checked::sub16(bounds.Y2, half));
    cellAt(heights, startX, startY) = OutlineMarker;

    Walker walker{startX, wrap(startY - 1), North};
    std::int16_t count = 0;
    for (long markSteps = 0; markSteps < MaxMarkSteps; ++markSteps) {
        progress.checkStop();
        if (bounds.contains(walker.x, walker.y) && random.randomInteger(0, 1) == 0) {
            std::int32_t& cell = heights[walker.x][walker.y];
            if (cell == OutlineMarker) return;
            cell = OutlineMarker;
            count = checked::add16(count, 1);
        }
        walker.move(heights);
        if (count >= bounds.TargetArea) return;
    }
}

}  // namespace terrain
