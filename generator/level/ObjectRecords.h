#pragma once

// The 55-byte object records of a level image: what they hold and where.
// The generator writes them, the preview and the statistics read them, and
// nothing else decodes record bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "level/LevelLayout.h"

using ObjectRecord = std::array<std::uint8_t, level::RecordBytes>;

namespace level {

// Record offsets of the fields every record has.
constexpr std::size_t ModelByte = 0;
constexpr std::size_t TypeByte = 1;
constexpr std::size_t OwnerByte = 2;
constexpr std::size_t ColumnByte = 4;  // 2 * x
constexpr std::size_t RowByte = 6;     // 2 * (127 - y)

constexpr std::uint8_t NoOwner = 255;

// The model/type pairs the generator writes.
enum class ObjectKind { ReincarnationSite, Wildie, Tree, StoneHead, StoneHeadMarker, StoneHeadLink, Other };

ObjectRecord reincarnationSiteRecord(std::uint8_t player);
ObjectRecord wildieRecord();
ObjectRecord treeRecord(std::uint8_t kind);  // kind 1, 2 or 3
ObjectRecord recordOf(std::uint8_t model, std::uint8_t type, std::uint8_t owner);

// A stone head is three records at one cell, appended in this order: a
// marker, the head, and a link that carries the head's settings for the game,
// which gives them their meaning (the HEAD line's kind and its values 3-5,
// named for where they land in the link record).
struct StoneHeadSettings {
    std::uint8_t kindCode;  // 3, 5 or 0
    std::uint8_t linkByte10;
    std::uint8_t linkByte11;
    std::int16_t linkWord33;  // three times the line's fifth value
};
ObjectRecord stoneHeadMarkerRecord(std::uint8_t variant);  // variant 0-7
ObjectRecord stoneHeadRecord(std::uint8_t choice);
ObjectRecord stoneHeadLinkRecord(const StoneHeadSettings& settings);
// Points a link at its head: the object number the head's append left.
void linkToStoneHead(ObjectRecord& link, std::int16_t headObjectNumber);

ObjectKind kindOf(std::uint8_t model, std::uint8_t type);
// Trees of every kind (model 1-6 of type 5) as the preview colours them.
bool isTreeLike(std::uint8_t model, std::uint8_t type);

// A script cell (x west to east, y as the script counts it) and its record bytes.
std::uint8_t columnByteOf(std::uint8_t x);  // faults past x = 127
std::uint8_t rowByteOf(std::uint8_t y);     // faults past y = 127

// One record slot as read back from a level image.
struct StoredObject {
    std::uint8_t model;
    std::uint8_t type;
    std::uint8_t owner;
    std::uint8_t columnByte;
    std::uint8_t rowByte;

    bool empty() const { return model == 0 && type == 0; }
    int x() const { return columnByte / 2; }
    int y() const { return 127 - rowByte / 2; }
    ObjectKind kind() const { return kindOf(model, type); }
};

// Slot k (0..2000) of a level image of ImageBytes bytes.
StoredObject objectInSlot(const std::string& image, int k);

}  // namespace level
