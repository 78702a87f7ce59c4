// picture(), cellAt() and fairness(): what the page shows of a level it holds,
// whether generated or opened.

#include <emscripten/bind.h>

#include <vector>

#include "DrawMap.h"
#include "LevelFigures.h"
#include "PageValues.h"
#include "analysis/CellContents.h"
#include "analysis/Fairness.h"
#include "level/LevelLayout.h"

namespace binding {

namespace {

constexpr int MostPixelsPerCell = 16;

// Sizes and coordinates are checked before anything is made: an error thrown
// to the page leaves without freeing what the call holds.
std::string levelOf(const val& array) {
    const auto size = array["length"].as<std::size_t>();
    if (size != level::ImageBytes)
        throwError("a level is " + std::to_string(level::ImageBytes) + " bytes, not " + std::to_string(size));
    return bytesOfArray(array);
}

void checkCell(int coordinate) {
    if (coordinate < 0 || coordinate >= level::MapSize) throwError("a cell coordinate is 0-127");
}

// The picture's 0xFFRRGGBB pixels as the canvas takes them: R, G, B, A bytes.
val picture(const val& levelBytes, int pixelsPerCell) {
    if (pixelsPerCell < 1 || pixelsPerCell > MostPixelsPerCell)
        throwError("pixels per cell are 1-" + std::to_string(MostPixelsPerCell));
    const preview::Picture drawn = preview::pictureOf(levelOf(levelBytes), pixelsPerCell);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(drawn.pixels.size() * 4);
    for (const preview::Colour colour : drawn.pixels)
        rgba.insert(rgba.end(), {preview::redOf(colour), preview::greenOf(colour), preview::blueOf(colour), 255});
    return val::global("Uint8ClampedArray").new_(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

val cellAt(const val& levelBytes, int x, int y) {
    checkCell(x);
    checkCell(y);
    const analysis::CellContents cell = analysis::contentsOfCell(levelOf(levelBytes), x, y);
    val object = val::object();
    object.set("x", cell.x);
    object.set("y", cell.y);
    object.set("height", cell.height);
    object.set("objects", arrayOf(cell.objects, [](const analysis::CellObject& record) {
                   val contents = val::object();
                   contents.set("model", record.model);
                   contents.set("type", record.type);
                   contents.set("owner", record.owner);
                   contents.set("description", textOf(record.description));
                   return contents;
               }));
    object.set("readout", textOf(analysis::cellReadout(cell)));
    return object;
}

val fairness(const val& levelBytes) { return fairnessOf(analysis::measureFairness(levelOf(levelBytes))); }

}  // namespace

EMSCRIPTEN_BINDINGS(picture) {
    emscripten::function("picture", &picture);
    emscripten::function("cellAt", &cellAt);
    emscripten::function("fairness", &fairness);
}

}  // namespace binding
