#pragma once

// The objects of a level image that its figures count, gathered in one pass
// over the record slots.

#include <string>
#include <vector>

#include "GenerationResult.h"

namespace analysis {

struct ObjectCell {
    int x;  // script cell
    int y;
};

struct LevelObjects {
    std::vector<PlacedSite> sites;  // site records of players 0-3, in slot order
    std::vector<ObjectCell> trees;
    std::vector<ObjectCell> wildies;
    int heads = 0;
    int objects = 0;  // slots that hold an object of any kind
};

// Every slot 1-2000 is read, not only those up to the first empty one: a level
// made by hand or by another program need not fill its slots in order.
LevelObjects objectsOfLevel(const std::string& level);

}  // namespace analysis
