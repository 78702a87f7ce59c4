#pragma once

// A picture in memory: rows of 32-bit pixels 0xFFRRGGBB, top row first, with
// no padding. That is QImage::Format_RGB32's layout, so the window shows a
// picture without converting it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace preview {

using Colour = std::uint32_t;

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | static_cast<Colour>(red) << 16 | static_cast<Colour>(green) << 8 | blue;
}

constexpr std::uint8_t redOf(Colour colour) { return static_cast<std::uint8_t>(colour >> 16); }
constexpr std::uint8_t greenOf(Colour colour) { return static_cast<std::uint8_t>(colour >> 8); }
constexpr std::uint8_t blueOf(Colour colour) { return static_cast<std::uint8_t>(colour); }

struct Picture {
    Picture(int pictureWidth, int pictureHeight, Colour fill = rgb(0, 0, 0))
        : width(pictureWidth),
          height(pictureHeight),
          pixels(static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(pictureHeight), fill) {}

    Colour& at(int x, int y) { return pixels[index(x, y)]; }
    const Colour& at(int x, int y) const { return pixels[index(x, y)]; }

    bool operator==(const Picture&) const = default;

    int width;
    int height;
    std::vector<Colour> pixels;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace preview
