#pragma once

// Small helpers that give the generator's whole numbers their fixed widths:
// signed 16-bit, signed 32-bit and unsigned 8-bit. Every value leaving its
// range raises a ScriptFault instead of wrapping silently.

#include "ScriptFault.h"

#include <cstdint>

namespace checked {

inline std::int16_t toInt16(long long value) {
    if (value < INT16_MIN || value > INT16_MAX) throw ScriptFault(ScriptFault::Kind::Overflow, "16-bit overflow");
    return static_cast<std::int16_t>(value);
}

inline std::int32_t toInt32(long long value) {
    if (value < INT32_MIN || value > INT32_MAX) throw ScriptFault(ScriptFault::Kind::Overflow, "32-bit overflow");
    return static_cast<std::int32_t>(value);
}

// A conversion to a byte that overflows (a drawn coordinate, a player count).
inline std::uint8_t toByte(long long value) {
    if (value < 0 || value > 255) throw ScriptFault(ScriptFault::Kind::Overflow, "byte overflow");
    return static_cast<std::uint8_t>(value);
}

// A value stored into a byte of a record or the header: out of range is an
// invalid argument rather than an overflow.
inline std::uint8_t byteArgument(long long value) {
    if (value < 0 || value > 255) throw ScriptFault(ScriptFault::Kind::InvalidArgument, "not a byte");
    return static_cast<std::uint8_t>(value);
}

inline std::int16_t add16(long long a, long long b) { return toInt16(a + b); }
inline std::int16_t sub16(long long a, long long b) { return toInt16(a - b); }
inline std::int16_t mul16(long long a, long long b) { return toInt16(a * b); }

// An index into a table of `size` entries.
inline int index(long long value, int size) {
    if (value < 0 || value >= size) throw ScriptFault(ScriptFault::Kind::IndexOutOfRange, "index out of range");
    return static_cast<int>(value);
}

[[noreturn]] inline void invalidArgument(const char* what) {
    throw ScriptFault(ScriptFault::Kind::InvalidArgument, what);
}

}  // namespace checked
