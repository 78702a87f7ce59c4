// Appending object records to the level image's 2000 slots, and writing the
// height area.

#include "level/LevelImage.h"

#include <algorithm>

#include "CheckedArithmetic.h"

namespace level {

void LevelImage::addObject(std::uint8_t x, std::uint8_t y, const ObjectRecord& record, ScriptStatus& status) {
    if (full_) return;
    // The row is checked before the list, the column after it: a record past
    // the grid's last row faults even when the list is already full.
    const std::uint8_t rowByte = rowByteOf(y);
    if ((objectBytes_ + 55) / 55 > RecordSlots) {
        status.fail("More than 2000 objects generated! ");
        full_ = true;
        return;
    }
    const std::uint8_t columnByte = columnByteOf(x);  // checked before anything is stored

    objectBytes_ += 55;
    objectNumber_ = checked::toInt16(objectBytes_ / 55 + 1);
    const std::size_t at = SlotBase + static_cast<std::size_t>(objectBytes_);
    std::copy(record.begin(), record.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    bytes_[at + ColumnByte] = static_cast<char>(columnByte);
    bytes_[at + RowByte] = static_cast<char>(rowByte);
}

bool LevelImage::writeHeightArea(const terrain::HeightCells& heights) {
    bool outOfRange = false;
    for (int row = 0; row < MapSize; ++row) {
        for (int column = 0; column < MapSize; ++column) {
            std::int32_t h = heights[column][MapSize - 1 - row];
            if (h < 0 || h > 65535) {
                outOfRange = true;
                h = h < 0 ? 0 : 65535;
            }
            const std::size_t at = heightOffset(column, row);
            bytes_[at] = static_cast<char>(h % 256);
            bytes_[at + 1] = static_cast<char>(h / 256);
        }
    }
    return !outOfRange;
}

}  // namespace level
