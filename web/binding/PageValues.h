#pragma once

// The page's values and the library's: texts, byte arrays, numbers the page
// passes and errors it is given. Every binding file converts through here.

#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace binding {

using emscripten::val;

// A page text as the library's bytes, one byte per UTF-16 unit: units above
// U+00FF become '?', as the window saves a script (an emoji is "??"). Offsets
// in the text and in the bytes are then the same numbers.
std::string bytesOfText(const std::u16string& text);
// The library's bytes, one character per byte, as a page text.
val textOf(const std::string& bytes);

// A Uint8Array (or any array of byte values) copied into a byte string.
std::string bytesOfArray(const val& array);
// A fresh Uint8Array holding a copy of `bytes`, so that nothing the page
// keeps points into the module's memory, which moves when it grows.
val uint8ArrayOf(const std::string& bytes);

// Ends the call with a JavaScript Error carrying `message`. The error skips
// the module's own clean-up on its way out, so calls check what they are
// given before they make anything large.
[[noreturn]] void throwError(const std::string& message);

// Checked numbers from the page: a player choice 0-4 and a 32-bit seed.
std::uint8_t playersOf(int players);
std::uint32_t seedOf(double seed);

// A JavaScript array of the values in `items`, each made by `convert`.
template <class Items, class Convert>
val arrayOf(const Items& items, Convert convert) {
    val array = val::array();
    for (const auto& item : items) array.call<void>("push", convert(item));
    return array;
}

// The value, or null when there is none.
template <class Optional, class Convert>
val orNull(const Optional& optional, Convert convert) {
    return optional ? convert(*optional) : val::null();
}

}  // namespace binding
