/*
 * Walks every record slot of a level image once, counting each non-empty slot and sorting it by
 * kind: the sites of owners 0-3 with their cells, tree and wildie cells, and a tally of heads.
 */
#include "analysis/LevelObjects.h"

#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

namespace analysis {

LevelObjects objectsOfLevel(const std::string& level) {
    LevelObjects found;
    for (int k = 1; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.empty()) continue;
        ++found.objects;
        switch (object.kind()) {
            case level::ObjectKind::ReincarnationSite:
                // A site whose owner is 4 or more still counts in objects but goes into no list.
                if (object.owner < 4) found.sites.push_back({object.owner, object.x(), object.y()});
                break;
            case level::ObjectKind::Tree:
                found.trees.push_back({object.x(), object.y()});
                break;
            case level::ObjectKind::Wildie:
                found.wildies.push_back({object.x(), object.y()});
                break;
            case level::ObjectKind::StoneHead:
                ++found.heads;
                break;
            default:
                break;
        }
    }
    return found;
}

}  // namespace analysis
