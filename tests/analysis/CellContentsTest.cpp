// What a cell holds and how the readout under the pointer words it, on a
// level built record by record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandBuiltLevel.h"
#include "analysis/CellContents.h"

namespace {

// One probed cell: its coordinates, the description expected for each record on it, and the whole
// line expected from cellReadout.
struct CellCase {
    int x;
    int y;
    std::vector<std::string> descriptions;  // every record, in slot order
    // A kind met more than once on the cell is written once in the readout, in the order first
    // seen. At 41, 50 two trees give one "tree", and at 5, 5 three records give one "stone head".
    // Records that differ in model, type or owner keep separate entries, as the two at 127, 0 do.
    const char* readout;
};

TEST(CellContents, EveryRecordOnTheCellIsNamedAndTheReadoutNamesEachKindOnce) {
    // record takes x, y, model, type and owner, as the readout of 127, 0 shows. The second tree is
    // added last, after the other records, yet it is listed with the first one at 41, 50, because
    // descriptions come in slot order for that cell only.
    const std::string level = HandBuiltLevel()
                                  .land(40, 50, 42, 52, 6442)
                                  .site(2, 41, 50)
                                  .tree(41, 50)
                                  .wildie(0, 127)
                                  .record(5, 5, 2, 6, 255)  // a stone head: head, marker and link
                                  .record(5, 5, 9, 5, 255)
                                  .record(5, 5, 6, 6, 255)
                                  .record(127, 0, 12, 3, 4)
                                  .site(7, 127, 0)  // a site record of no player of the game
                                  .tree(41, 50)
                                  .bytes();
    // The cases reach both far corners of the map. They also take the last cell of the land block
    // (42, 52, which carries its height) and the cell one step past it (43, 52). That cell has
    // height 0 and no records, so its readout is only its coordinates and height.
    const std::vector<CellCase> cases = {
        {41,
         50,
         {"reincarnation site of player 2", "tree", "tree"},
         "Cell 41, 50   height 6442   reincarnation site of player 2   tree"},
        {0, 127, {"wildie"}, "Cell 0, 127   height 0   wildie"},
        {5, 5, {"stone head", "stone head", "stone head"}, "Cell 5, 5   height 0   stone head"},
        {127,
         0,
         {"custom object model 12 type 3 owner 4", "custom object model 7 type 1 owner 7"},
         "Cell 127, 0   height 0   custom object model 12 type 3 owner 4   custom object model 7 type 1 owner 7"},
        {42, 52, {}, "Cell 42, 52   height 6442"},
        {43, 52, {}, "Cell 43, 52   height 0"},
    };
    // The trace carries the expected readout, so a failure names the cell it came from.
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.readout);
        const analysis::CellContents cell = analysis::contentsOfCell(level, c.x, c.y);
        std::vector<std::string> descriptions;
        for (const analysis::CellObject& object : cell.objects) descriptions.push_back(object.description);
        EXPECT_EQ(descriptions, c.descriptions);
        EXPECT_EQ(analysis::cellReadout(cell), c.readout);
    }
    // The three records at 5, 5 all read "stone head". Checking the raw fields of the middle one
    // shows that each record keeps its own model, type and owner, and that they are not merged
    // into one object.
    const analysis::CellContents head = analysis::contentsOfCell(level, 5, 5);
    ASSERT_EQ(head.objects.size(), 3u);
    EXPECT_EQ(head.objects[1].model, 9);
    EXPECT_EQ(head.objects[1].type, 5);
    EXPECT_EQ(head.objects[1].owner, 255);
}

}  // namespace
