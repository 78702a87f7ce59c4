// Model, type and owner bytes of the sites, wildies and trees; every other
// byte stays 0.

#include "PlacementRecords.h"

namespace {

constexpr std::uint8_t NoOwner = 255;

ObjectRecord record(std::uint8_t model, std::uint8_t type, std::uint8_t owner) {
    ObjectRecord bytes{};
    bytes[0] = model;
    bytes[1] = type;
    bytes[2] = owner;
    return bytes;
}

}  // namespace

ObjectRecord ReincarnationSiteRecord(std::uint8_t player) { return record(7, 1, player); }

ObjectRecord WildieRecord() { return record(1, 1, NoOwner); }

ObjectRecord TreeRecord(std::uint8_t kind) { return record(kind, 5, NoOwner); }
