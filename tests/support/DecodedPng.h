#pragma once

// A PNG file read back with libpng's own reader, as 8-bit RGB.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
    bool ok = false;
    std::uint32_t format = 0;  // the file's own format, before conversion to RGB
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The pixels of `png` (the file's bytes) row by row as red, green, blue.
inline DecodedPng decode(const std::string& png) {
    DecodedPng decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return decoded;
    decoded.format = image.format;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr) != 0;
    return decoded;
}
