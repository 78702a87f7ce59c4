#include "PngFile.h"

// stb's writer is header-only: this file holds its one implementation, so the
// tool needs no PNG library to link, on Linux or in the Windows build.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

namespace preview {

namespace {

// Byte order red, green, blue whatever the machine's integer order.
std::vector<std::uint8_t> rgbBytes(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(3 * picture.pixels.size());
    for (const Colour colour : picture.pixels) {
        bytes.push_back(redOf(colour));
        bytes.push_back(greenOf(colour));
        bytes.push_back(blueOf(colour));
    }
    return bytes;
}

}  // namespace

std::optional<std::string> pngOf(const Picture& picture, std::string& reason) {
    const std::vector<std::uint8_t> rgb = rgbBytes(picture);
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 3, rgb.data(), 3 * picture.width)) {
        reason = "out of memory while encoding the PNG file";
        return std::nullopt;
    }
    return png;
}

}  // namespace preview
