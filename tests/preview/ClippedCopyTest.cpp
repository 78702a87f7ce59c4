// Clipped rectangle copies, as the scrolled preview uses them: four copies
// roll a picture by any offset, and nothing is written outside the overlap.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ClippedCopy.h"
#include "RolledPicture.h"

namespace {

using preview::Picture;
using preview::Point;

// Every pixel different, so a copy from the wrong place cannot go unseen.
Picture numbered(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = preview::rgb(0, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x));
    return picture;
}

// The window's refresh: four copies into a picture that held something else.
TEST(CopyClipped, FourCopiesRollThePictureByEveryOffset) {
    const int width = 7, height = 5;
    const Picture source = numbered(width, height);
    for (int sy = 0; sy < height; ++sy) {
        for (int sx = 0; sx < width; ++sx) {
            Picture shown(width, height, preview::rgb(255, 255, 255));
            preview::copyClipped(shown, {0, 0}, source, {sx, sy});
            preview::copyClipped(shown, {width - sx, 0}, source, {0, sy});
            preview::copyClipped(shown, {0, height - sy}, source, {sx, 0});
            preview::copyClipped(shown, {width - sx, height - sy}, source, {0, 0});
            EXPECT_EQ(shown, rolled(source, sx, sy)) << "offset " << sx << ", " << sy;
        }
    }
}

struct Copy {
    const char* name;
    Point to;
    Point from;
    // The destination rectangle that must change: left, top, right, bottom
    // (exclusive); empty when nothing overlaps.
    int left, top, right, bottom;
};

class ClippedCopy : public ::testing::TestWithParam<Copy> {};

// A 4 x 3 source into a 6 x 5 destination: inside the rectangle each pixel
// comes from the same shift of the source, outside it nothing changes.
TEST_P(ClippedCopy, WritesOnlyTheOverlap) {
    const Copy& copy = GetParam();
    const Picture source = numbered(4, 3);
    const preview::Colour untouched = preview::rgb(255, 255, 255);
    Picture destination(6, 5, untouched);
    preview::copyClipped(destination, copy.to, source, copy.from);
    for (int y = 0; y < destination.height; ++y) {
        for (int x = 0; x < destination.width; ++x) {
            const bool inside = x >= copy.left && x < copy.right && y >= copy.top && y < copy.bottom;
            const preview::Colour expected =
                inside ? source.at(x - copy.to.x + copy.from.x, y - copy.to.y + copy.from.y) : untouched;
            EXPECT_EQ(destination.at(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ClippedCopy,
                         ::testing::Values(Copy{"Inside", {1, 1}, {0, 0}, 1, 1, 5, 4},
                                           Copy{"PastTheRightAndBottom", {4, 3}, {0, 0}, 4, 3, 6, 5},
                                           Copy{"BeforeTheLeftAndTop", {-2, -1}, {0, 0}, 0, 0, 2, 2},
                                           Copy{"SourceFromInside", {0, 0}, {1, 2}, 0, 0, 3, 1},
                                           Copy{"SourceFromBeforeItsStart", {0, 0}, {-1, -1}, 1, 1, 4, 3},
                                           Copy{"SourcePastItsEnd", {0, 0}, {4, 0}, 0, 0, 0, 0},
                                           Copy{"DestinationPastItsEnd", {6, 0}, {0, 0}, 0, 0, 0, 0},
                                           Copy{"FarBeforeTheLeft", {-4, 0}, {0, 0}, 0, 0, 0, 0}),
                         CaseName{});

}  // namespace
