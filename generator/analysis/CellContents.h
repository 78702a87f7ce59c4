#pragma once

// What one cell of a level holds, as a designer pointing at it on the map is
// told: its height and the objects on it, each named in the window's words.

#include <cstdint>
#include <string>
#include <vector>

#include "level/ObjectRecords.h"

namespace analysis {

struct CellObject {
    std::uint8_t model = 0;
    std::uint8_t type = 0;
    std::uint8_t owner = 0;
    std::string description;  // "tree", "wildie", "reincarnation site of player 2", ...
};

struct CellContents {
    int x = 0;  // script cell
    int y = 0;
    unsigned height = 0;
    std::vector<CellObject> objects;  // every record on the cell, in slot order
};

// "wildie", "reincarnation site of player 1", "custom object model 4 type 9
// owner 255": one record as the window and the page name it.
std::string describeObject(const level::StoredObject& object);

// `level` is a 192137-byte level image; x and y are script cells, 0-127.
// Every slot is read, slot 0 included, as the preview draws every slot, so
// what is named is what the map shows there.
CellContents contentsOfCell(const std::string& level, int x, int y);

// "Cell 37, 90   height 212   reincarnation site of player 1": each kind of
// object named once, so a stone head's three records read as one stone head.
std::string cellReadout(const CellContents& cell);

}  // namespace analysis
