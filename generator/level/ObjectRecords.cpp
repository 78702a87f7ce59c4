// The record kinds the generator writes: model, type and owner bytes of sites,
// wildies and trees, the further bytes of a stone head's three records, and
// reading records back from a level image.

#include "level/ObjectRecords.h"

#include "CheckedArithmetic.h"
#include "level/LevelHeader.h"

namespace level {

namespace {

// Bytes of the stone head records past the position, which the game reads.
constexpr std::size_t MarkerVariantByte = 8;
constexpr std::size_t HeadChoiceByte = 8;
constexpr std::size_t LinkKindByte = 7;
constexpr std::size_t LinkByte10 = 10;
constexpr std::size_t LinkByte11 = 11;
constexpr std::size_t LinkHeadNumberBytes = 13;  // 16-bit, little-endian
constexpr std::size_t LinkWord33 = 33;           // 16-bit, little-endian

// Bytes that hold the same value in every stone head record, and in every link.
struct FixedByte {
    std::size_t offset;
    std::uint8_t value;
};
constexpr FixedByte HeadFixedBytes[] = {{7, 11}, {9, 3}, {10, 1}};
constexpr FixedByte LinkFixedBytes[] = {{8, 1}, {37, 1}};

void putInteger(ObjectRecord& record, std::size_t offset, std::int16_t value) {
    const auto bytes = integerToBytes(value);
    record[offset] = bytes[0];
    record[offset + 1] = bytes[1];
}

}  // namespace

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

ObjectRecord stoneHeadMarkerRecord(std::uint8_t variant) {
    ObjectRecord record = recordOf(9, 5, NoOwner);
    record[MarkerVariantByte] = variant;
    return record;
}

ObjectRecord stoneHeadRecord(std::uint8_t choice) {
    ObjectRecord record = recordOf(2, 6, NoOwner);
    for (const FixedByte& fixed : HeadFixedBytes) record[fixed.offset] = fixed.value;
    record[HeadChoiceByte] = choice;
    return record;
}

ObjectRecord stoneHeadLinkRecord(const StoneHeadSettings& settings) {
    ObjectRecord record = recordOf(6, 6, 0);
    for (const FixedByte& fixed : LinkFixedBytes) record[fixed.offset] = fixed.value;
    record[LinkKindByte] = settings.kindCode;
    record[LinkByte10] = settings.linkByte10;
    record[LinkByte11] = settings.linkByte11;
    putInteger(record, LinkWord33, settings.linkWord33);
    return record;
}

void linkToStoneHead(ObjectRecord& link, std::int16_t headObjectNumber) {
    putInteger(link, LinkHeadNumberBytes, headObjectNumber);
}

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
