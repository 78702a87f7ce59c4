#pragma once

// Colours in test expectations and failure messages as red, green, blue.

#include "Picture.h"

#include <ostream>

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

inline Rgb rgbOf(preview::Colour colour) {
    return {preview::redOf(colour), preview::greenOf(colour), preview::blueOf(colour)};
}

inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}
