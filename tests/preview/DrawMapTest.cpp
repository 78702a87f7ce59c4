// The level picture: land shades, object markers and where they land, drawn
// from level images built in code.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "DrawMap.h"
#include "LevelBytes.h"
#include "Rgb.h"
#include "level/LevelLayout.h"

namespace {

const Rgb Sea{135, 156, 227};
const Rgb Black{0, 0, 0};

std::string emptyLevel() { return std::string(level::ImageBytes, '\0'); }

Rgb pixel(const preview::Picture& picture, int x, int y) { return rgbOf(picture.at(x, y)); }

struct HeightShade {
    const char* name;
    unsigned height;
    Rgb expected;
};

class LandShadeByHeight : public ::testing::TestWithParam<HeightShade> {};

// Cell (5, 9) from the top is level row 118; its 3 x 3 pixels take the shade
// and the next cells' boxes cover the fourth row and column.
TEST_P(LandShadeByHeight, FillsItsCellOnly) {
    std::string map = emptyLevel();
    setHeight(map, 5, 127 - 9, GetParam().height);
    const preview::Picture picture = preview::pictureOf(map);
    for (int x = 15; x <= 17; ++x)
        for (int y = 27; y <= 29; ++y) EXPECT_EQ(pixel(picture, x, y), GetParam().expected) << x << ", " << y;
    EXPECT_EQ(pixel(picture, 18, 27), Sea);
    EXPECT_EQ(pixel(picture, 15, 30), Sea);
    EXPECT_EQ(pixel(picture, 14, 26), Sea);
    EXPECT_EQ(rgbOf(preview::terrainColour(GetParam().height)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, LandShadeByHeight,
    ::testing::Values(HeightShade{"Sea", 0, Sea}, HeightShade{"LowestLand", 1, {252, 221, 174}},
                      HeightShade{"H7", 7, {252, 221, 174}}, HeightShade{"H8", 8, {250, 201, 126}},
                      HeightShade{"H12_176_5RoundsToEven176", 12, {250, 200, 124}},
                      HeightShade{"H20_175_5RoundsToEven176", 20, {250, 200, 124}},
                      HeightShade{"H228", 228, {249, 178, 71}}, HeightShade{"H396BothBytes", 396, {247, 159, 25}},
                      HeightShade{"H620", 620, {206, 127, 6}}, HeightShade{"H916", 916, {132, 81, 4}},
                      HeightShade{"H1023", 1023, {103, 63, 3}}, HeightShade{"H1024", 1024, {82, 50, 2}},
                      HeightShade{"H65535", 65535, {82, 50, 2}}),
    CaseName{});

TEST(DrawMap, EmptyLevelIsAllSea) {
    EXPECT_EQ(preview::pictureOf(emptyLevel()),
              preview::Picture(preview::PictureSize, preview::PictureSize, preview::rgb(135, 156, 227)));
}

// preview::drawMap draws over whatever the picture held, to its last pixel.
TEST(DrawMap, CoversEveryPixelOfAnOldPicture) {
    preview::Picture picture(preview::PictureSize, preview::PictureSize, preview::rgb(1, 2, 3));
    preview::drawMap(picture, emptyLevel());
    EXPECT_EQ(picture, preview::pictureOf(emptyLevel()));
}

struct Marker {
    const char* name;
    int model;
    int type;
    int owner;
    Rgb expected;
};

class MarkerColour : public ::testing::TestWithParam<Marker> {};

TEST_P(MarkerColour, ByOwnerThenKind) {
    const Marker& marker = GetParam();
    std::string map = emptyLevel();
    setSlot(map, 1, marker.model, marker.type, marker.owner, 2 * 20, 2 * (127 - 30));
    EXPECT_EQ(pixel(preview::pictureOf(map), 61, 91), marker.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, MarkerColour,
    ::testing::Values(Marker{"Player0Site", 7, 1, 0, {0, 0, 255}}, Marker{"Player1Site", 7, 1, 1, {255, 0, 0}},
                      Marker{"Player2Site", 7, 1, 2, {255, 255, 0}}, Marker{"Player3Site", 7, 1, 3, {0, 255, 0}},
                      Marker{"Tree", 4, 5, 255, {128, 64, 0}}, Marker{"Wildie", 4, 1, 255, {255, 255, 255}},
                      Marker{"StoneHeadMarker", 7, 5, 255, {255, 255, 255}},
                      Marker{"Model0OfType5", 0, 5, 255, {255, 255, 255}},
                      Marker{"Model1OfType0", 1, 0, 255, {255, 255, 255}},
                      Marker{"Model6OfType5", 6, 5, 255, {128, 64, 0}}, Marker{"Owner4", 1, 5, 4, {128, 64, 0}}),
    CaseName{});

// Owner 3 at column position 10, row position 254: corner (15, 0), a 4 x 4
// black outline around 2 x 2 of green, over land that shows around it.
TEST(DrawMap, MarkerIsOutlinedOverTheTerrain) {
    std::string map = emptyLevel();
    for (int x = 4; x <= 7; ++x)
        for (int y = 0; y <= 2; ++y) setHeight(map, x, 127 - y, 300);
    setSlot(map, 1, 1, 1, 3, 10, 254);
    const preview::Picture picture = preview::pictureOf(map);
    const Rgb land = rgbOf(preview::terrainColour(300)), green{0, 255, 0};
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(pixel(picture, 15 + i, 0), Black);
        EXPECT_EQ(pixel(picture, 15 + i, 3), Black);
        EXPECT_EQ(pixel(picture, 15, i), Black);
        EXPECT_EQ(pixel(picture, 18, i), Black);
    }
    EXPECT_EQ(pixel(picture, 16, 1), green);
    EXPECT_EQ(pixel(picture, 17, 2), green);
    EXPECT_EQ(pixel(picture, 14, 1), land);
    EXPECT_EQ(pixel(picture, 19, 1), land);
    EXPECT_EQ(pixel(picture, 16, 4), land);
}

struct Position {
    const char* name;
    int column;  // byte 4 of the record
    int row;     // byte 6 of the record
    int left;    // the marker's corner in the picture
    int top;
};

class MarkerPosition : public ::testing::TestWithParam<Position> {};

// The generator writes 2 x x and 2 x (127 - y); a level file may hold any
// byte there, and odd or extreme bytes still land on a cell of the map.
TEST_P(MarkerPosition, CornerFromTheRecordBytes) {
    const Position& at = GetParam();
    std::string map = emptyLevel();
    setSlot(map, 1, 7, 1, 1, at.column, at.row);
    const preview::Picture picture = preview::pictureOf(map);
    EXPECT_EQ(pixel(picture, at.left, at.top), Black);
    EXPECT_EQ(pixel(picture, at.left + 1, at.top + 1), (Rgb{255, 0, 0}));
    if (at.left > 0) {
        EXPECT_EQ(pixel(picture, at.left - 1, at.top + 1), Sea);
    }
    if (at.top > 0) {
        EXPECT_EQ(pixel(picture, at.left + 1, at.top - 1), Sea);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, MarkerPosition,
                         ::testing::Values(Position{"TopLeftCell", 0, 254, 0, 0},
                                           Position{"GeneratorCell20_30", 2 * 20, 2 * (127 - 30), 60, 90},
                                           Position{"OddColumnRoundsDown", 41, 2 * (127 - 30), 60, 90},
                                           Position{"Row255IsTheTopRow", 40, 255, 60, 0},
                                           Position{"Row0IsTheBottomRow", 40, 0, 60, 381},
                                           Position{"Row1IsTheBottomRowToo", 40, 1, 60, 381},
                                           Position{"Column255IsTheLastColumn", 255, 254, 381, 0}),
                         CaseName{});

TEST(DrawMap, SlotWithoutModelAndTypeDrawsNothing) {
    std::string map = emptyLevel();
    setSlot(map, 1, 0, 0, 3, 10, 254);
    map[level::slotOffset(1) + 20] = '\x55';
    EXPECT_EQ(preview::pictureOf(map), preview::pictureOf(emptyLevel()));
}

// Slot 0 lies just before the object area and is drawn by the same rule;
// where two markers share a cell the later slot wins.
TEST(DrawMap, SlotZeroIsDrawnAndLaterSlotsWin) {
    std::string map = emptyLevel();
    setSlot(map, 0, 7, 1, 1, 2 * 50, 2 * (127 - 50));
    setSlot(map, 7, 7, 1, 0, 2 * 60, 2 * (127 - 60));
    setSlot(map, 8, 7, 1, 2, 2 * 60, 2 * (127 - 60));
    const preview::Picture picture = preview::pictureOf(map);
    EXPECT_EQ(pixel(picture, 151, 151), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(picture, 181, 181), (Rgb{255, 255, 0}));
}

TEST(DrawMap, LastSlotIsDrawn) {
    std::string map = emptyLevel();
    setSlot(map, level::RecordSlots, 7, 1, 3, 2 * 64, 2 * (127 - 64));
    EXPECT_EQ(pixel(preview::pictureOf(map), 193, 193), (Rgb{0, 255, 0}));
}

// The last cell's box reaches pixel 384, outside the picture; the part inside
// is drawn.
TEST(DrawMap, MarkerAtTheLastCellIsClipped) {
    std::string map = emptyLevel();
    setSlot(map, 1, 7, 1, 1, 255, 0);
    const preview::Picture picture = preview::pictureOf(map);
    EXPECT_EQ(pixel(picture, 381, 381), Black);
    EXPECT_EQ(pixel(picture, 382, 382), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(picture, 383, 383), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(picture, 380, 383), Sea);
}

class ZoomedIn : public ::testing::TestWithParam<int> {};

// Zoomed in, a cell is n x n pixels from (n x, n y) and a marker's outline
// surrounds its cell the way it does at 3 pixels.
TEST_P(ZoomedIn, CellsAndMarkersScaleWithTheCell) {
    const int n = GetParam();
    std::string map = emptyLevel();
    setHeight(map, 5, 127 - 9, 300);
    setSlot(map, 1, 7, 1, 2, 2 * 20, 2 * (127 - 30));
    const preview::Picture picture = preview::pictureOf(map, n);
    ASSERT_EQ(picture.width, 128 * n);
    ASSERT_EQ(picture.height, 128 * n);
    const Rgb land = rgbOf(preview::terrainColour(300));
    for (int x = 5 * n; x < 6 * n; ++x)
        for (int y = 9 * n; y < 10 * n; ++y) EXPECT_EQ(pixel(picture, x, y), land) << n << ": " << x << ", " << y;
    EXPECT_EQ(pixel(picture, 6 * n, 9 * n), Sea);
    EXPECT_EQ(pixel(picture, 5 * n - 1, 9 * n), Sea);
    EXPECT_EQ(pixel(picture, 20 * n, 30 * n), Black);
    EXPECT_EQ(pixel(picture, 21 * n, 31 * n), Black);
    EXPECT_EQ(pixel(picture, 20 * n + 1, 30 * n + 1), (Rgb{255, 255, 0}));
    EXPECT_EQ(pixel(picture, 21 * n - 1, 31 * n - 1), (Rgb{255, 255, 0}));
}

INSTANTIATE_TEST_SUITE_P(PixelsPerCell, ZoomedIn, ::testing::Values(3, 4, 5, 6, 7, 8));

}  // namespace
