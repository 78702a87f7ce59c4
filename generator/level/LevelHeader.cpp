// The level header: SP and HU values, the player count, the fixed bytes
// 89-95, the LA level values and the GO flag. Every other byte stays 0.

#include "level/LevelHeader.h"

#include "CheckedArithmetic.h"
#include "level/LevelLayout.h"

std::array<std::uint8_t, 4> longToBytes(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::array<std::uint8_t, 2> integerToBytes(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8)};
}

namespace level {

std::string writeHeader(const HeaderValues& values, std::uint8_t players, bool goFlag) {
    // The remainder keeps the value's sign, so a negative level value is no byte.
    const std::uint8_t level1 = checked::byteArgument(values.levelValue1 % 256);
    const std::uint8_t level2 = checked::byteArgument(values.levelValue2 % 256);

    std::string header(HeaderBytes, '\0');
    auto put = [&header](std::size_t at, std::uint8_t byte) { header[at] = static_cast<char>(byte); };
    const auto sp = longToBytes(values.spValue);
    const auto hu = longToBytes(values.huValue);
    for (std::size_t i = 0; i < 4; ++i) {
        put(i, sp[i]);
        put(4 + i, hu[i]);
    }
    put(HeaderPlayersByte, players);
    put(89, 130);
    put(90, 130);
    put(91, 130);
    put(92, 1);
    put(93, 2);
    put(94, 4);
    put(95, 8);
    put(96, level1);
    put(97, level2);
    put(98, goFlag ? 2 : 0);
    return header;
}

}  // namespace level
