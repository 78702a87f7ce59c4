#pragma once

// The level image a run builds: 192137 bytes, heights written at the end of
// the run, object records appended to the 2000 slots as placement goes.

#include <cstdint>
#include <string>

#include "ScriptStatus.h"
#include "level/ObjectRecords.h"
#include "terrain/TerrainGrids.h"

namespace level {

class LevelImage {
public:
    LevelImage() : bytes_(ImageBytes, '\0') {}

    // Appends a record at script cell (x, y). The 2001st append fails the run
    // with "More than 2000 objects generated! " and every later one is ignored.
    void addObject(std::uint8_t x, std::uint8_t y, const ObjectRecord& record, ScriptStatus& status);

    // Writes the height grid into the height area. Heights outside 0-65535 are
    // written clamped; returns false when there was any.
    bool writeHeightArea(const terrain::HeightCells& heights);

    int objectCount() const { return objectBytes_ / static_cast<int>(RecordBytes); }
    // The number the game gives the last appended object (a stone head's link
    // record carries it).
    std::int16_t lastObjectNumber() const { return objectNumber_; }

    const std::string& bytes() const { return bytes_; }
    std::string release() { return std::move(bytes_); }

private:
    std::string bytes_;
    std::int32_t objectBytes_ = 0;
    std::int16_t objectNumber_ = 0;
    bool full_ = false;
};

}  // namespace level
