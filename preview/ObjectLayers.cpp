/*
 * Applies the preview's layer switches to a level image's object records. isShown maps each
 * record's kind to its switch. levelShowing blanks the hidden records in a copy that pictureOf can
 * draw, and objectShownAt finds the topmost shown record at one cell. Both scan slots 0 through
 * level::RecordSlots, the same range drawMap reads.
 */
#include "ObjectLayers.h"

#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

namespace preview {

namespace {

bool isShown(const level::StoredObject& object, const ObjectLayers& shown) {
    switch (object.kind()) {
        case level::ObjectKind::Tree:
            return shown.trees;
        case level::ObjectKind::Wildie:
            return shown.wildies;
        case level::ObjectKind::ReincarnationSite:
            return shown.sites;
        case level::ObjectKind::StoneHead:
        case level::ObjectKind::StoneHeadMarker:
        case level::ObjectKind::StoneHeadLink:
            return shown.heads;
        case level::ObjectKind::Other:
            break;
    }
    // Other, and any kind the switch does not name, is governed by the custom-objects switch.
    return shown.customObjects;
}

}  // namespace

std::string levelShowing(const std::string& map, const ObjectLayers& shown) {
    // With every switch on there is nothing to hide, so the map is returned as it is, with no copy
    // and no scan.
    if (shown == ObjectLayers{}) return map;
    std::string drawn = map;
    for (int k = 0; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(map, k);
        if (object.empty() || isShown(object, shown)) continue;
        // The picture skips a slot whose model and type are both 0.
        drawn[level::slotOffset(k) + level::ModelByte] = '\0';
        drawn[level::slotOffset(k) + level::TypeByte] = '\0';
    }
    return drawn;
}

std::optional<int> objectShownAt(const std::string& map, int x, int y, const ObjectLayers& shown) {
    std::optional<int> top;
    for (int k = 0; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(map, k);
        // There is no early exit: each later match replaces top, because later slots are drawn
        // over earlier ones.
        if (!object.empty() && object.x() == x && object.y() == y && isShown(object, shown)) top = k;
    }
    return top;
}

}  // namespace preview
