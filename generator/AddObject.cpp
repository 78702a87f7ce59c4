// Appending object records to the level image's 2000 slots.

#include "CheckedArithmetic.h"
#include "clsRMG.h"

#include <algorithm>

// ObjectBytes grows by 55 before each store and then gives the new record's offset from SlotBase,
// so records sit 55 bytes apart.
void clsRMG::AddObject(std::uint8_t x, std::uint8_t y, const ObjectRecord& record) {
    if (ObjectsFull) return;
    const std::uint8_t row = checked::toByte(127 - y);
    // (ObjectBytes + 55) / 55 is the slot the next record would take. Once that passes RecordSlots
    // nothing is stored, and ObjectsFull makes every later call return at once.
    if ((ObjectBytes + 55) / 55 > level::RecordSlots) {
        ScriptError = "More than 2000 objects generated! ";
        Scripterr = true;
        ObjectsFull = true;
        return;
    }
    const std::uint8_t columnByte = checked::toByte(2 * x);  // checked before anything is stored

    ObjectBytes += 55;
    ObjectNumber = checked::toInt16(ObjectBytes / 55 + 1);
    const std::size_t at = level::SlotBase + static_cast<std::size_t>(ObjectBytes);
    std::copy(record.begin(), record.end(), Map.begin() + static_cast<std::ptrdiff_t>(at));
    Map[at + 4] = static_cast<char>(columnByte);
    Map[at + 6] = static_cast<char>(2 * row);
}
