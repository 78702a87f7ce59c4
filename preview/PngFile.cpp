#include "PngFile.h"

#include <png.h>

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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;

    // libpng's in-memory writer is asked twice: for the size, then to fill
    // exactly that much.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        std::string png(size, '\0');
        if (png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
            png.resize(size);
            return png;
        }
    }
    reason = image.message;
    return std::nullopt;
}

}  // namespace preview
