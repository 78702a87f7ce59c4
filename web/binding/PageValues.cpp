/*
 * Converts between page values and the library's bytes, and checks numbers from the page, throwing
 * a JavaScript Error when one is out of range. Texts go one UTF-16 unit per byte in both
 * directions, so offsets agree on either side. Byte arrays are copied through typed memory views
 * laid over string buffers.
 */
#include "PageValues.h"

#include <cmath>

namespace binding {

std::string bytesOfText(const std::u16string& text) {
    std::string bytes(text.size(), '?');
    for (std::size_t k = 0; k < text.size(); ++k)
        if (text[k] <= 0xFF) bytes[k] = static_cast<char>(text[k]);
    return bytes;
}

val textOf(const std::string& bytes) {
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) text[k] = static_cast<unsigned char>(bytes[k]);
    return val(std::move(text));
}

std::string bytesOfArray(const val& array) {
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    // The view lies over the string's own buffer, which is already sized to the array's length.
    // set then copies the array's values into it.
    val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<std::uint8_t*>(bytes.data())));
    view.call<void>("set", array);
    return bytes;
}

val uint8ArrayOf(const std::string& bytes) {
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
    // slice copies the bytes into a new Uint8Array, so the result does not alias module memory.
    return view.call<val>("slice");
}

void throwError(const std::string& message) { val::global("Error").new_(textOf(message)).throw_(); }

std::uint8_t playersOf(int players) {
    if (players < 0 || players > 4) throwError("players must be 0 (the script's choice) or 1-4");
    return static_cast<std::uint8_t>(players);
}

std::uint32_t seedOf(double seed) {
    // Writing the test as !(…) also rejects NaN, because every comparison with NaN is false. The
    // floor test rejects fractions such as 1.5.
    if (!(seed >= 0 && seed <= 4294967295.0) || std::floor(seed) != seed)
        throwError("a seed is a whole number from 0 to 4294967295");
    return static_cast<std::uint32_t>(seed);
}

}  // namespace binding
