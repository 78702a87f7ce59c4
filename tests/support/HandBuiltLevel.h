#pragma once

// A level image put together cell by cell and record by record, for tests
// whose answer should be plain from the picture of the level.

#include <memory>
#include <string>

#include "ScriptStatus.h"
#include "level/LevelImage.h"
#include "level/ObjectRecords.h"
#include "terrain/TerrainGrids.h"

class HandBuiltLevel {
public:
    // Land of `height` on the cells x1..x2, y1..y2 taken round the map, so
    // land(126, 126, 2, 2) is a 5 x 5 block across the corner.
    HandBuiltLevel& land(int x1, int y1, int x2, int y2, int height = 100) {
        for (int dx = 0; dx <= terrain::wrap(x2 - x1); ++dx)
            for (int dy = 0; dy <= terrain::wrap(y2 - y1); ++dy)
                (*heights_)[terrain::wrap(x1 + dx)][terrain::wrap(y1 + dy)] = height;
        return *this;
    }
    HandBuiltLevel& site(int player, int x, int y) {
        return object(x, y, level::reincarnationSiteRecord(static_cast<std::uint8_t>(player)));
    }
    HandBuiltLevel& tree(int x, int y) { return object(x, y, level::treeRecord(1)); }
    HandBuiltLevel& wildie(int x, int y) { return object(x, y, level::wildieRecord()); }

    std::string bytes() {
        image_.writeHeightArea(*heights_);
        return image_.bytes();
    }

private:
    HandBuiltLevel& object(int x, int y, const ObjectRecord& record) {
        image_.addObject(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), record, status_);
        return *this;
    }

    std::unique_ptr<terrain::HeightCells> heights_ = std::make_unique<terrain::HeightCells>();
    level::LevelImage image_;
    ScriptStatus status_;
};
