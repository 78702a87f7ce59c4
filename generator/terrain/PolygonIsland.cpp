// Jittered polygon: a path from the centre through vertices 1 .. n-1 and back
// to the centre, stepping towards each target with random jitter.
//
// Deliberate quirks, each kept because seeds must reproduce their levels:
// - n + 1 points are drawn but vertex n is never visited (targets are k mod n);
// - the centre first gets height 15, which the returning path overwrites;
// - the path is clamped to the grid, not wrapped, and outside the rectangle it
//   draws nothing and steers, so it strays at most one cell outside;
// - a target not reached within 32000 steps is given up;
// - every step, even one that starts on its target, moves before it tests.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "CheckedArithmetic.h"
#include "terrain/CreateIsland.h"

namespace terrain {

namespace {

constexpr int MaxStepsPerTarget = 32000;

struct Point {
    std::int16_t x;
    std::int16_t y;
};

// Jitter moves by r mod 9 for r in 0..39.
constexpr std::array<std::array<int, 2>, 9> jitter{
    {{-1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

void markPolygon(HeightCells& heights, RandomSource& random, const IslandBounds& bounds, std::uint8_t MinPoints,
                 std::uint8_t MaxPoints) {
    MinPoints = std::max<std::uint8_t>(MinPoints, 3);
    MaxPoints = std::min<std::uint8_t>(MaxPoints, 40);
    const std::uint8_t n = checked::toByte(random.randomInteger(MinPoints, MaxPoints));

    // A coordinate drawn in [low, high] again and again until it lies within Size of the centre's.
    const auto drawNear = [&](std::int16_t low, std::int16_t high, std::int16_t centre) {
        std::int16_t value;
        do {
            value = random.randomInteger(low, high);
        } while (std::abs(checked::sub16(value, centre)) > bounds.Size);
        return value;
    };
    std::array<Point, 256> vertices{};
    const std::int16_t centreX = random.randomInteger(bounds.X1, bounds.X2);
    const std::int16_t centreY = random.randomInteger(bounds.Y1, bounds.Y2);
    vertices[0] = {centreX, centreY};
    for (int k = 1; k <= n; ++k) {
        const std::int16_t vertexX = drawNear(bounds.X1, bounds.X2, centreX);
        const std::int16_t vertexY = drawNear(bounds.Y1, bounds.Y2, centreY);
        vertices[static_cast<std::size_t>(k)] = {vertexX, vertexY};
    }

    cellAt(heights, centreX, centreY) = 15;
    int x = centreX;
    int y = centreY;
    for (int k = 1; k <= n; ++k) {
        const Point target = vertices[static_cast<std::size_t>(k % n)];
        for (int step = 0; step < MaxStepsPerTarget; ++step) {
            const int r = bounds.contains(x, y) ? random.randomInteger(0, 99) : 99;
            if (r < 40) {
                x += jitter[static_cast<std::size_t>(r % 9)][0];
                y += jitter[static_cast<std::size_t>(r % 9)][1];
            } else {
                const std::int16_t dx = checked::sub16(target.x, x);
                const std::int16_t dy = checked::sub16(target.y, y);
                const int moveX = std::abs(checked::mul16(2, dx)) >= std::abs(dy) ? sign(dx) : 0;
                const int moveY = std::abs(checked::mul16(2, dy)) > std::abs(dx) ? sign(dy) : 0;
                x += moveX;
                y += moveY;
            }
            x = std::clamp(x, 0, level::MapSize - 1);
            y = std::clamp(y, 0, level::MapSize - 1);
            heights[x][y] = OutlineMarker;
            if (x == target.x && y == target.y) break;
        }
    }
}

}  // namespace terrain
