// PNG files of pictures, read back with libpng's own reader: 8-bit RGB
// without alpha, every pixel as drawn.

#include "PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

namespace {

struct DecodedPng {
    bool ok = false;
    std::uint32_t format = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

DecodedPng decode(const std::string& png) {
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

// Red, green and blue each run through all 256 values at different rates, so
// a swapped channel or a shifted row shows.
preview::Picture patterned(int width, int height) {
    preview::Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = preview::rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(3 * y + x),
                                            static_cast<std::uint8_t>(255 - y));
    return picture;
}

TEST(PngFile, ReadsBackAsTheSamePixels) {
    for (const auto& [width, height] : {std::pair{384, 384}, std::pair{257, 3}, std::pair{1, 1}}) {
        const preview::Picture picture = patterned(width, height);
        std::string reason;
        const std::optional<std::string> png = preview::pngOf(picture, reason);
        ASSERT_TRUE(png) << reason;

        const DecodedPng decoded = decode(*png);
        ASSERT_TRUE(decoded.ok) << width << " x " << height;
        EXPECT_EQ(decoded.format, PNG_FORMAT_RGB) << "8-bit colour without alpha";
        ASSERT_EQ(decoded.width, width);
        ASSERT_EQ(decoded.height, height);
        std::vector<std::uint8_t> expected;
        for (const preview::Colour colour : picture.pixels)
            expected.insert(expected.end(), {preview::redOf(colour), preview::greenOf(colour), preview::blueOf(colour)});
        EXPECT_EQ(decoded.rgb, expected) << width << " x " << height;
    }
}

TEST(PngFile, SamePictureGivesTheSameBytes) {
    std::string reason;
    EXPECT_EQ(preview::pngOf(patterned(50, 40), reason), preview::pngOf(patterned(50, 40), reason));
}

}  // namespace
