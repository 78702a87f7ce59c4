#include "LevelCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "FairnessOutput.h"
#include "FileIO.h"
#include "analysis/Fairness.h"
#include "analysis/LevelFigures.h"
#include "level/LevelFiles.h"
#include "level/LevelLayout.h"

#ifdef RMG_PNG_PREVIEW
#include "PreviewPicture.h"
#endif

namespace cli {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitUsageOrFile = 2;

int fail(const std::string& message) {
    std::cerr << "quenlor-rmg-cli: " << message << '\n';
    return ExitUsageOrFile;
}

nlohmann::json statisticsJson(const MapStatistics& statistics) {
    return {
        {"land", statistics.land},
        {"islands", statistics.islands},
        {"largest_islands", statistics.largestIslands},
        {"highest_land", statistics.highestLand},
        {"wildies", statistics.wildies},
        {"trees", statistics.trees},
        {"heads", statistics.heads},
        {"players", statistics.players},
    };
}

}  // namespace

int runLevelCommand(const LevelOptions& options) {
    std::string reason;
    // One byte more than a level holds, to tell a longer file from a level.
    const auto level = readFileHead(options.levelPath, level::ImageBytes + 1, reason);
    if (!level) return fail("cannot read level " + options.levelPath + ": " + reason);
    if (level->size() != level::ImageBytes)
        return fail("level " + options.levelPath + " is " +
                    (level->size() > level::ImageBytes ? "more than " + std::to_string(level::ImageBytes)
                                                       : std::to_string(level->size())) +
                    " bytes; a level file is exactly " + std::to_string(level::ImageBytes) + " bytes");

    std::optional<std::string> headerPath;
    std::string header;
    const std::string besideLevel = files::headerPathFor(options.levelPath);
    std::error_code code;
    if (std::filesystem::exists(besideLevel, code)) {
        const auto read = readFileHead(besideLevel, level::HeaderBytes + 1, reason);
        if (!read) return fail("cannot read header " + besideLevel + ": " + reason);
        if (read->size() == level::HeaderBytes) {
            header = *read;
            headerPath = besideLevel;
        } else {
            std::cerr << "quenlor-rmg-cli: warning: header " << besideLevel << " is not " << level::HeaderBytes
                      << " bytes; players are counted from the sites instead\n";
        }
    }

    const analysis::LevelFigures figures = analysis::figuresOfLevel(*level, header);
    const analysis::LevelFairness fairness = analysis::measureFairness(*level);
    const std::string stats = analysis::statisticsText(figures.statistics);

    std::optional<std::string> pngPath;
#ifdef RMG_PNG_PREVIEW
    if (!options.png.empty()) {
        if (const std::string failure = writeFileAtomically(options.png, previewPng(*level)); !failure.empty())
            return fail("cannot write picture " + options.png + ": " + failure);
        pngPath = options.png;
    }
#endif

    if (options.json) {
        const auto pathOrNull = [](const std::optional<std::string>& path) {
            return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
        };
        const nlohmann::json report = {
            {"level", options.levelPath},
            {"header", pathOrNull(headerPath)},
            {"players", figures.statistics.players},
            {"objects", figures.objects},
            {"stats", stats},
            {"statistics", statisticsJson(figures.statistics)},
            {"fairness", fairnessJson(fairness)},
            {"png", pathOrNull(pngPath)},
        };
        std::cout << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        return ExitOk;
    }
    std::cout << "Level : " << options.levelPath << '\n';
    std::cout << "Header : " << headerPath.value_or("none") << '\n';
    std::cout << stats << fairnessText(fairness);
    if (pngPath) std::cout << "Picture : " << *pngPath << '\n';
    return ExitOk;
}

}  // namespace cli
