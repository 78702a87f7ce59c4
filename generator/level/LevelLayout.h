#pragma once

// Byte layout of the game's level image and level header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace level {

constexpr int MapSize = 128;                 // cells per side
constexpr std::size_t ImageBytes = 192137;   // level file
constexpr std::size_t HeaderBytes = 616;     // header file
constexpr std::size_t HeaderPlayersByte = 88;  // the header's player count
constexpr std::size_t HeightAreaBytes = 32768;
constexpr std::size_t RecordBytes = 55;
constexpr int RecordSlots = 2000;
// Slot k (1..2000) starts at SlotBase + 55 * k; slot 0 is the 55 bytes just
// before the object area, never written but read by the preview like the rest.
constexpr std::size_t SlotBase = 81987;
constexpr std::size_t ObjectAreaStart = SlotBase + RecordBytes;  // 82042

constexpr std::size_t slotOffset(int k) { return SlotBase + RecordBytes * static_cast<std::size_t>(k); }

// Offset of the low height byte of level column c, row r.
constexpr std::size_t heightOffset(int column, int row) {
    return 2 * (static_cast<std::size_t>(MapSize) * row + column);
}

// Height of level column c, row r read from a level image (little-endian).
inline unsigned heightAt(const std::string& image, int column, int row) {
    const std::size_t at = heightOffset(column, row);
    return static_cast<unsigned char>(image[at]) | (static_cast<unsigned char>(image[at + 1]) << 8);
}

}  // namespace level
