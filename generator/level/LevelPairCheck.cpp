/*
 * Builds the sentences that say why byte counts cannot be a level image and its header; an empty
 * string means the sizes fit.
 */
#include "level/LevelPairCheck.h"

#include "level/LevelLayout.h"

namespace level {

namespace {

std::string sizeProblem(std::size_t size, std::size_t exact, const char* kind) {
    if (size == exact) return {};
    // With exact 616, a size of 700 gives "is more than 616 bytes; a header file is exactly 616
    // bytes", and a size of 10 gives "is 10 bytes; …".
    const std::string seen = size > exact ? "more than " + std::to_string(exact) : std::to_string(size);
    return "is " + seen + " bytes; a " + kind + " file is exactly " + std::to_string(exact) + " bytes";
}

}  // namespace

std::string levelSizeProblem(std::size_t size) { return sizeProblem(size, ImageBytes, "level"); }

std::string levelPairProblem(std::size_t levelSize, std::size_t headerSize) {
    if (const std::string problem = levelSizeProblem(levelSize); !problem.empty()) return "The level file " + problem;
    if (headerSize == 0) return {};
    if (const std::string problem = sizeProblem(headerSize, HeaderBytes, "header"); !problem.empty())
        return "The header file " + problem;
    return {};
}

}  // namespace level
