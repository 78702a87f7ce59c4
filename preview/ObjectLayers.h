#pragma once

// The map's object layers: trees, wildies, players' sites, stone heads and
// custom objects can each be hidden from the picture, to see the land under
// them or one kind alone. Hiding draws a copy of the level; the level itself
// is never changed.

#include <optional>
#include <string>

namespace preview {

struct ObjectLayers {
    bool trees = true;
    bool wildies = true;
    bool sites = true;
    bool heads = true;  // a stone head with its marker and link
    bool customObjects = true;

    bool operator==(const ObjectLayers&) const = default;
};

// A copy of the level image `map` with the records of hidden layers emptied,
// for pictureOf(); `map` itself when every layer shows.
[[nodiscard]] std::string levelShowing(const std::string& map, const ObjectLayers& shown);

// The record slot whose marker the picture shows on top at script cell (x, y)
// among the shown layers, as preview::drawMap draws later slots over earlier ones;
// nothing when no shown object is there.
[[nodiscard]] std::optional<int> objectShownAt(const std::string& map, int x, int y, const ObjectLayers& shown);

}  // namespace preview
