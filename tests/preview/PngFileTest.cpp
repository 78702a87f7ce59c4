// PNG files of pictures, read back with libpng's own reader: 8-bit RGB
// without alpha, every pixel as drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DecodedPng.h"
#include "PngFile.h"

namespace {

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
            expected.insert(expected.end(),
                            {preview::redOf(colour), preview::greenOf(colour), preview::blueOf(colour)});
        EXPECT_EQ(decoded.rgb, expected) << width << " x " << height;
    }
}

TEST(PngFile, SamePictureGivesTheSameBytes) {
    std::string reason;
    EXPECT_EQ(preview::pngOf(patterned(50, 40), reason), preview::pngOf(patterned(50, 40), reason));
}

}  // namespace
