// checkLevelPair() and headerNameFor(): the file rules the tool and the window
// keep, for files the page opens and downloads.

#include <emscripten/bind.h>

#include "PageValues.h"
#include "files/LevelFiles.h"
#include "level/LevelPairCheck.h"

namespace binding {

namespace {

// Only the sizes decide, so the bytes are not copied in.
val checkLevelPair(const val& level, const val& header) {
    const std::string problem =
        level::levelPairProblem(level["length"].as<std::size_t>(), header["length"].as<std::size_t>());
    val object = val::object();
    object.set("ok", problem.empty());
    object.set("message", textOf(problem));
    return object;
}

val headerNameFor(const std::u16string& levelName) { return textOf(files::headerPathFor(bytesOfText(levelName))); }

}  // namespace

EMSCRIPTEN_BINDINGS(files) {
    emscripten::function("checkLevelPair", &checkLevelPair);
    emscripten::function("headerNameFor", &headerNameFor);
}

}  // namespace binding
