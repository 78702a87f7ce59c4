// The level picture: land shades, object markers and where they land, drawn
// from level images built in code.

#include "DrawMap.h"
#include "HSLtoRGB.h"
#include "LevelLayout.h"

#include <QTest>

#include <string>

namespace {

// Shade of a height-0 cell. The empty-level and height-0 cases expect it everywhere the level has
// no land.
const QColor Sea(135, 156, 227);

// Every height is 0 and every slot is all zero, which pictureOf draws as plain sea.
std::string emptyLevel() { return std::string(level::ImageBytes, '\0'); }

// Height of preview cell (x, y), counted from the top: level row 127 - y.
void setHeight(std::string& map, int x, int y, unsigned height) {
    // Preview rows count from the top, level rows from the bottom: y = 9 is level row 118.
    const std::size_t at = level::heightOffset(x, 127 - y);
    // Heights are two bytes, low byte first. For example, 396 is stored as 140, 1, which is why
    // that row is named "both bytes".
    map[at] = static_cast<char>(height % 256);
    map[at + 1] = static_cast<char>(height / 256);
}

// Only bytes 0, 1, 2, 4 and 6 of the slot are written, and only the low byte of each position. The
// cases use positions up to 255. A position is twice the cell index: column 40 is cell 20, and
// rows count from the bottom.
void setSlot(std::string& map, int k, int model, int type, int owner, int column, int row) {
    const std::size_t at = level::slotOffset(k);
    map[at] = static_cast<char>(model);
    map[at + 1] = static_cast<char>(type);
    map[at + 2] = static_cast<char>(owner);
    map[at + 4] = static_cast<char>(column);
    map[at + 6] = static_cast<char>(row);
}

// picture.at() yields a QRgb. Converting it lets QCOMPARE print the colours on failure.
QColor pixel(const preview::Picture& picture, int x, int y) { return QColor::fromRgb(picture.at(x, y)); }

}  // namespace

class PreviewDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void hslToRgb_data();
    void hslToRgb();
    void landShadeByHeight_data();
    void landShadeByHeight();
    void emptyLevelIsAllSea();
    void markerColour_data();
    void markerColour();
    void markerIsOutlinedOverTheTerrain();
    void emptySlotDrawsNothing();
    void slotZeroIsDrawnAndLaterSlotsWin();
    void markerAtTheLastCellIsClipped();
};

// Hue 24 and saturation 224 stay fixed, and only the lightness varies. The land shades below are
// exactly these rows.
void PreviewDrawingTest::hslToRgb_data() {
    QTest::addColumn<int>("lightness");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("low land") << 200 << QColor(252, 221, 174);
    QTest::newRow("177") << 177 << QColor(250, 201, 126);
    QTest::newRow("176") << 176 << QColor(250, 200, 124);
    QTest::newRow("150") << 150 << QColor(249, 178, 71);
    QTest::newRow("128") << 128 << QColor(247, 159, 25);
    QTest::newRow("100") << 100 << QColor(206, 127, 6);
    QTest::newRow("64") << 64 << QColor(132, 81, 4);
    QTest::newRow("50") << 50 << QColor(103, 63, 3);
    QTest::newRow("highest") << 40 << QColor(82, 50, 2);
}

void PreviewDrawingTest::hslToRgb() {
    QFETCH(int, lightness);
    QFETCH(QColor, expected);
    const RGBTriple rgb = HSLtoRGB(24, 224, static_cast<std::int16_t>(lightness));
    QCOMPARE(QColor(rgb.R, rgb.G, rgb.B), expected);
}

// Each expected colour equals an hslToRgb row: heights 1–7 give lightness 200, 8 gives 177, 12 and
// 20 give 176, 228 gives 150, 396 gives 128, 620 gives 100, 916 gives 64 and 1023 gives 50.
void PreviewDrawingTest::landShadeByHeight_data() {
    QTest::addColumn<unsigned>("height");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("sea") << 0u << Sea;
    QTest::newRow("lowest land") << 1u << QColor(252, 221, 174);
    QTest::newRow("7") << 7u << QColor(252, 221, 174);
    QTest::newRow("8") << 8u << QColor(250, 201, 126);
    QTest::newRow("12: 176.5 rounds to even 176") << 12u << QColor(250, 200, 124);
    QTest::newRow("20: 175.5 rounds to even 176") << 20u << QColor(250, 200, 124);
    QTest::newRow("228") << 228u << QColor(249, 178, 71);
    QTest::newRow("396, both bytes") << 396u << QColor(247, 159, 25);
    QTest::newRow("620") << 620u << QColor(206, 127, 6);
    QTest::newRow("916") << 916u << QColor(132, 81, 4);
    QTest::newRow("1023") << 1023u << QColor(103, 63, 3);
    QTest::newRow("1024") << 1024u << QColor(82, 50, 2);
    // Both bytes are 255. The shade is the same as at 1024, lightness 40, so heights above 1024
    // add no darker step.
    QTest::newRow("65535") << 65535u << QColor(82, 50, 2);
}

// Cell (5, 9) from the top is level row 118; its 3 x 3 pixels take the shade
// and the next cells' boxes cover the fourth row and column.
void PreviewDrawingTest::landShadeByHeight() {
    QFETCH(unsigned, height);
    QFETCH(QColor, expected);
    std::string map = emptyLevel();
    setHeight(map, 5, 9, height);
    const preview::Picture picture = preview::pictureOf(map);
    // Each cell is 3 pixels wide, so cell (5, 9) covers x 15–17 and y 27–29.
    for (int x = 15; x <= 17; ++x)
        for (int y = 27; y <= 29; ++y) QCOMPARE(pixel(picture, x, y), expected);
    // Pixel 18 starts cell 6 and pixel 30 starts row 10. Pixel (14, 26) is the diagonal
    // neighbour's corner. All three stay sea.
    QCOMPARE(pixel(picture, 18, 27), Sea);
    QCOMPARE(pixel(picture, 15, 30), Sea);
    QCOMPARE(pixel(picture, 14, 26), Sea);
}

void PreviewDrawingTest::emptyLevelIsAllSea() {
    // A PictureSize square filled with Sea.
    const preview::Picture expected(preview::PictureSize, preview::PictureSize, Sea.rgb());
    QCOMPARE(preview::pictureOf(emptyLevel()), expected);
}

void PreviewDrawingTest::markerColour_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("owner");
    QTest::addColumn<QColor>("expected");
    // Model 7 of type 1 takes its colour from the owner, 0 to 3.
    QTest::newRow("player 0 site") << 7 << 1 << 0 << QColor(0, 0, 255);
    QTest::newRow("player 1 site") << 7 << 1 << 1 << QColor(255, 0, 0);
    QTest::newRow("player 2 site") << 7 << 1 << 2 << QColor(255, 255, 0);
    QTest::newRow("player 3 site") << 7 << 1 << 3 << QColor(0, 255, 0);
    QTest::newRow("tree") << 4 << 5 << 255 << QColor(128, 64, 0);
    QTest::newRow("wildie") << 4 << 1 << 255 << QColor(255, 255, 255);
    QTest::newRow("stone head marker") << 7 << 5 << 255 << QColor(255, 255, 255);
    // Model 0 still draws when the type is not 0. Only a slot with model 0 and type 0 draws
    // nothing.
    QTest::newRow("model 0 of type 5") << 0 << 5 << 255 << QColor(255, 255, 255);
    QTest::newRow("model 1 of type 0") << 1 << 0 << 255 << QColor(255, 255, 255);
    // Type 5 gives the brown of a tree for owner 4 as well as for owner 255.
    QTest::newRow("owner 4") << 1 << 5 << 4 << QColor(128, 64, 0);
}

void PreviewDrawingTest::markerColour() {
    QFETCH(int, model);
    QFETCH(int, type);
    QFETCH(int, owner);
    QFETCH(QColor, expected);
    std::string map = emptyLevel();
    // Column 40 is cell 20, whose box starts at pixel 60. Row 2 * 97 is cell 97 from the bottom,
    // 30 from the top, so it starts at pixel 90. Pixel (61, 91) lies just inside the outline.
    setSlot(map, 1, model, type, owner, 2 * 20, 2 * (127 - 30));
    const preview::Picture picture = preview::pictureOf(map);
    QCOMPARE(pixel(picture, 61, 91), expected);
}

// Owner 3 at column position 10, row position 254: corner (15, 0), a 4 x 4
// black outline around 2 x 2 of green, over land that shows around it.
void PreviewDrawingTest::markerIsOutlinedOverTheTerrain() {
    std::string map = emptyLevel();
    // Cells x 4–7 and y 0–2 cover pixels 12–23 by 0–8. That is wide enough for land to show on
    // every side of the marker.
    for (int x = 4; x <= 7; ++x)
        for (int y = 0; y <= 2; ++y) setHeight(map, x, y, 300);
    // Column 10 is cell 5, pixel 15. Row 254 is cell 127 from the bottom, the top row 0.
    setSlot(map, 1, 1, 1, 3, 10, 254);
    const preview::Picture picture = preview::pictureOf(map);
    const QColor land = QColor::fromRgb(preview::terrainColour(300));
    const QColor black(0, 0, 0), green(0, 255, 0);
    for (int i = 0; i <= 3; ++i) {
        QCOMPARE(pixel(picture, 15 + i, 0), black);
        QCOMPARE(pixel(picture, 15 + i, 3), black);
        QCOMPARE(pixel(picture, 15, i), black);
        QCOMPARE(pixel(picture, 18, i), black);
    }
    QCOMPARE(pixel(picture, 16, 1), green);
    QCOMPARE(pixel(picture, 17, 2), green);
    // These points lie one pixel outside the outline on the left, the right and below.
    QCOMPARE(pixel(picture, 14, 1), land);
    QCOMPARE(pixel(picture, 19, 1), land);
    QCOMPARE(pixel(picture, 16, 4), land);
}

void PreviewDrawingTest::emptySlotDrawsNothing() {
    std::string map = emptyLevel();
    // Model 0 and type 0 with an owner and position set, and byte 20 changed as well. The picture
    // must still equal the empty level's.
    setSlot(map, 1, 0, 0, 3, 10, 254);
    map[level::slotOffset(1) + 20] = '\x55';
    QCOMPARE(preview::pictureOf(map), preview::pictureOf(emptyLevel()));
}

void PreviewDrawingTest::slotZeroIsDrawnAndLaterSlotsWin() {
    std::string map = emptyLevel();
    // Slot 0 is player 1's site at cell (50, 50), pixels 150–153. The red at 151 shows that slot 0
    // is not skipped.
    setSlot(map, 0, 7, 1, 1, 2 * 50, 2 * (127 - 50));
    // Slots 7 and 8 share cell (60, 60). The yellow of slot 8's owner 2 wins because it is drawn
    // after slot 7.
    setSlot(map, 7, 7, 1, 0, 2 * 60, 2 * (127 - 60));
    setSlot(map, 8, 7, 1, 2, 2 * 60, 2 * (127 - 60));
    const preview::Picture picture = preview::pictureOf(map);
    QCOMPARE(pixel(picture, 151, 151), QColor(255, 0, 0));
    QCOMPARE(pixel(picture, 181, 181), QColor(255, 255, 0));
}

// The last cell's box reaches pixel 384, outside the picture; the part inside
// is drawn.
void PreviewDrawingTest::markerAtTheLastCellIsClipped() {
    std::string map = emptyLevel();
    // Column 255 and row 0 are cell 127 from the left and from the top. The box starts at pixel
    // 381, so its outline reaches pixel 384, one past the picture's last pixel, 383.
    setSlot(map, 1, 7, 1, 1, 255, 0);
    const preview::Picture picture = preview::pictureOf(map);
    QCOMPARE(pixel(picture, 381, 381), QColor(0, 0, 0));
    QCOMPARE(pixel(picture, 382, 382), QColor(255, 0, 0));
    QCOMPARE(pixel(picture, 383, 383), QColor(255, 0, 0));
    // Pixel 380 is left of the box's corner column 381, so it stays sea.
    QCOMPARE(pixel(picture, 380, 383), Sea);
}

// Only Picture values are compared, so no widgets are needed.
QTEST_GUILESS_MAIN(PreviewDrawingTest)
#include "PreviewDrawingTest.moc"
