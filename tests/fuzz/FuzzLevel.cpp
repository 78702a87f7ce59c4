// Fuzzes opening a level file into the preview: any bytes, any length, read
// as the Open command reads them (the first 192137 bytes, the rest 0), then
// drawn whole. Heights above 1023, objects with any owner and any position
// bytes, and the slot before the object area must all draw inside the picture.

#include "DrawMap.h"
#include "level/LevelLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string map(reinterpret_cast<const char*>(data), std::min(size, level::ImageBytes));
    map.resize(level::ImageBytes, '\0');

    const preview::Picture picture = preview::pictureOf(map);
    if (picture.width != preview::PictureSize || picture.height != preview::PictureSize ||
        picture.pixels.size() != static_cast<std::size_t>(preview::PictureSize) * preview::PictureSize) {
        std::fprintf(stderr, "invariant broken: picture size\n");
        std::abort();
    }
    return 0;
}
