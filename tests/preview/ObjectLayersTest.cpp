// Hiding object layers: a hidden kind's markers leave the picture and the
// land under them shows; the level's bytes stay; the object named on top of
// a cell is the one the picture shows there.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DrawMap.h"
#include "LevelBytes.h"
#include "ObjectLayers.h"
#include "level/LevelLayout.h"

namespace {

// One record of each layer, each on its own cell of row 10: a tree, a wildie,
// a site of player 1, a stone head, its marker and link, a custom object.
std::string levelOfEveryKind() {
    std::string map(level::ImageBytes, '\0');
    const int records[][3] = {{2, 5, 255}, {1, 1, 255}, {7, 1, 1}, {2, 6, 255}, {9, 5, 255}, {6, 6, 0}, {4, 9, 255}};
    int slot = 1;
    for (const auto& record : records) {
        setSlot(map, slot, record[0], record[1], record[2], 2 * (10 * slot), 2 * (127 - 10));
        ++slot;
    }
    return map;
}

struct LayerCase {
    const char* name;
    preview::ObjectLayers shown;
    std::vector<int> hiddenSlots;
};

class HiddenLayer : public ::testing::TestWithParam<LayerCase> {};

TEST_P(HiddenLayer, LeavesThePictureAndNothingElse) {
    const std::string map = levelOfEveryKind();
    const std::string drawn = preview::levelShowing(map, GetParam().shown);
    const preview::Picture picture = preview::pictureOf(drawn);
    const preview::Picture sea = preview::pictureOf(std::string(level::ImageBytes, '\0'));
    const preview::Picture everything = preview::pictureOf(map);
    for (int slot = 1; slot <= 7; ++slot) {
        const bool hidden = std::count(GetParam().hiddenSlots.begin(), GetParam().hiddenSlots.end(), slot) > 0;
        const int x = 3 * 10 * slot + 1, y = 3 * 10 + 1;  // inside the marker
        EXPECT_EQ(picture.at(x, y), hidden ? sea.at(x, y) : everything.at(x, y)) << "slot " << slot;
        EXPECT_EQ(preview::objectShownAt(map, 10 * slot, 10, GetParam().shown),
                  hidden ? std::nullopt : std::optional(slot));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, HiddenLayer,
    ::testing::Values(LayerCase{"AllShown", {}, {}}, LayerCase{"Trees", {.trees = false}, {1}},
                      LayerCase{"Wildies", {.wildies = false}, {2}}, LayerCase{"Sites", {.sites = false}, {3}},
                      LayerCase{"HeadsWithMarkerAndLink", {.heads = false}, {4, 5, 6}},
                      LayerCase{"CustomObjects", {.customObjects = false}, {7}},
                      LayerCase{"AllHidden", {false, false, false, false, false}, {1, 2, 3, 4, 5, 6, 7}}),
    CaseName{});

TEST(ObjectLayers, HidingKeepsEveryOtherByte) {
    std::string map = levelOfEveryKind();
    map[level::slotOffset(1) + 10] = 'x';  // a byte of the hidden tree's record other than model and type
    const std::string drawn = preview::levelShowing(map, {.trees = false});
    std::string expected = map;
    expected[level::slotOffset(1)] = '\0';
    expected[level::slotOffset(1) + 1] = '\0';
    EXPECT_EQ(drawn, expected);
}

TEST(ObjectLayers, TheLaterSlotIsOnTop) {
    std::string map(level::ImageBytes, '\0');
    setSlot(map, 3, 1, 1, 255, 2 * 40, 2 * (127 - 50));  // a wildie
    setSlot(map, 9, 2, 5, 255, 2 * 40, 2 * (127 - 50));  // a tree drawn over it
    EXPECT_EQ(preview::objectShownAt(map, 40, 50, {}), 9);
    EXPECT_EQ(preview::objectShownAt(map, 40, 50, {.trees = false}), 3);
    EXPECT_EQ(preview::objectShownAt(map, 41, 50, {}), std::nullopt);
}

}  // namespace
