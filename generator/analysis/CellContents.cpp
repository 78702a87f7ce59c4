/*
 * Reads one cell's height and every object record on it from a level image, and names each record
 * by its kind. It then builds the one-line readout, in which each distinct name appears once, in
 * slot order.
 */
#include "analysis/CellContents.h"

#include <algorithm>

#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

namespace analysis {

std::string describeObject(const level::StoredObject& object) {
    switch (object.kind()) {
        case level::ObjectKind::ReincarnationSite:
            // Only owners 0 to 3 are named as players. A site with any other owner falls through
            // to the custom object wording.
            if (object.owner < 4) return "reincarnation site of player " + std::to_string(object.owner);
            break;
        case level::ObjectKind::Wildie:
            return "wildie";
        case level::ObjectKind::Tree:
            return "tree";
        // A stone head stands on its cell as three records: the head, its marker and its link.
        case level::ObjectKind::StoneHead:
        case level::ObjectKind::StoneHeadMarker:
        case level::ObjectKind::StoneHeadLink:
            return "stone head";
        case level::ObjectKind::Other:
            break;
    }
    return "custom object model " + std::to_string(object.model) + " type " + std::to_string(object.type) + " owner " +
           std::to_string(object.owner);
}

CellContents contentsOfCell(const std::string& level, int x, int y) {
    // Level rows run opposite to script y, so script row 0 is read from level row 127.
    CellContents cell{x, y, level::heightAt(level, x, level::MapSize - 1 - y), {}};
    // The bound is inclusive, so slots 0 to RecordSlots are all read, RecordSlots + 1 in total.
    for (int k = 0; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.empty() || object.x() != x || object.y() != y) continue;
        cell.objects.push_back({object.model, object.type, object.owner, describeObject(object)});
    }
    return cell;
}

std::string cellReadout(const CellContents& cell) {
    constexpr const char* Gap = "   ";
    std::string text = "Cell " + std::to_string(cell.x) + ", " + std::to_string(cell.y) + Gap + "height " +
                       std::to_string(cell.height);
    // The list points into cell.objects, which stays unchanged while the text is built. The search
    // is linear, which is fine for the few records one cell holds.
    std::vector<const std::string*> named;
    for (const CellObject& object : cell.objects) {
        if (std::any_of(named.begin(), named.end(),
                        [&](const std::string* seen) { return *seen == object.description; }))
            continue;
        named.push_back(&object.description);
        // The three records of a stone head share one description, so "stone head" is added once.
        text += Gap + object.description;
    }
    return text;
}

}  // namespace analysis
