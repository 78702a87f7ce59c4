#pragma once

// What the status line says about one cell of a level: where it is in script
// coordinates, its height and the objects on it.

#include <QString>
#include <string>

#include "level/ObjectRecords.h"

// "wildie", "reincarnation site of player 1", "custom object model 4 type 9 owner 255".
QString describeObject(const level::StoredObject& object);

// `level` is a level image of 192137 bytes; x and y are script cells, 0-127.
// For example "Cell 37, 90   height 212   reincarnation site of player 1".
QString describeCell(const std::string& level, int x, int y);
