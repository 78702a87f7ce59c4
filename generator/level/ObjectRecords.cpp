// The record kinds the generator writes: model, type and owner bytes of sites,
// wildies and trees (stone heads build theirs field by field), and reading
// records back from a level image.

#include "level/ObjectRecords.h"

#include "CheckedArithmetic.h"

namespace level {

ObjectRecord recordOf(std::uint8_t model, std::uint8_t type, std::uint8_t owner) {
    ObjectRecord bytes{};
    bytes[ModelByte] = model;
    bytes[TypeByte] = type;
    bytes[OwnerByte] = owner;
    return bytes;
}

ObjectRecord reincarnationSiteRecord(std::uint8_t player) { return recordOf(7, 1, player); }

ObjectRecord wildieRecord() { return recordOf(1, 1, NoOwner); }

ObjectRecord treeRecord(std::uint8_t kind) { return recordOf(kind, 5, NoOwner); }

ObjectKind kindOf(std::uint8_t model, std::uint8_t type) {
    if (model == 7 && type == 1) return ObjectKind::ReincarnationSite;
    if (model == 1 && type == 1) return ObjectKind::Wildie;
    if (type == 5 && model >= 1 && model <= 3) return ObjectKind::Tree;
    if (model == 2 && type == 6) return ObjectKind::StoneHead;
    if (model == 9 && type == 5) return ObjectKind::StoneHeadMarker;
    if (model == 6 && type == 6) return ObjectKind::StoneHeadLink;
    return ObjectKind::Other;
}

bool isTreeLike(std::uint8_t model, std::uint8_t type) { return type == 5 && model >= 1 && model <= 6; }

std::uint8_t columnByteOf(std::uint8_t x) { return checked::toByte(2 * x); }

std::uint8_t rowByteOf(std::uint8_t y) { return static_cast<std::uint8_t>(2 * checked::toByte(127 - y)); }

StoredObject objectInSlot(const std::string& image, int k) {
    const std::size_t at = slotOffset(k);
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(image[at + offset]); };
    return {byte(ModelByte), byte(TypeByte), byte(OwnerByte), byte(ColumnByte), byte(RowByte)};
}

}  // namespace level
