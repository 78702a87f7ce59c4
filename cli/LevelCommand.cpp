/*
 * Describes an existing level file. It reads the level within the level's size, and reads the
 * header beside it only when one exists and is exactly HeaderBytes long. It then derives objects,
 * figures and fairness from the level bytes: the figures also take the header, which stays empty
 * when none was used, while fairness uses only the level and its objects. An optional picture is
 * written before anything is printed. The result goes out as one JSON object or as text lines.
 */
#include "LevelCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "ExitCodes.h"
#include "FairnessOutput.h"
#include "Options.h"
#include "RunReport.h"
#include "analysis/Fairness.h"
#include "analysis/LevelFigures.h"
#include "analysis/LevelObjects.h"
#include "files/BoundedRead.h"
#include "files/LevelFiles.h"
#include "files/NativePath.h"
#include "level/LevelLayout.h"
#include "level/LevelPairCheck.h"

namespace cli {

namespace {

// Each statistic becomes a snake_case key of the report's statistics object, beside the single
// text block that statisticsText gives.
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

// Every failure goes through reportFailure, which writes standard error, and one JSON object too
// with --json, and returns exit status 2.
int runLevelCommand(const LevelOptions& options) {
    // The reader takes one byte past the limit, which tells a longer file from a
    // level. Only regular files: a FIFO or a device is refused without waiting.
    const files::BoundedRead read =
        files::readBounded(options.levelPath, level::ImageBytes, files::Sources::RegularFiles);
    if (!read.ok()) return reportFailure("cannot read level " + options.levelPath + ": " + read.error, options.json);
    const std::string& level = read.bytes;
    // The size is checked on the bytes actually read, before any analysis, so no analysis ever
    // sees a level of the wrong length.
    if (const std::string problem = level::levelSizeProblem(level.size()); !problem.empty())
        return reportFailure("level " + options.levelPath + " " + problem, options.json);

    std::optional<std::string> headerPath;
    std::string header;
    // The header's path follows from the level's path. A missing header is no error: the level is
    // then described without one.
    const std::string besideLevel = files::headerPathFor(options.levelPath);
    // exists() with an error_code does not throw; an error reads as false, so the header is then
    // skipped as if absent.
    std::error_code code;
    if (std::filesystem::exists(files::nativePath(besideLevel), code)) {
        const files::BoundedRead headerRead =
            files::readBounded(besideLevel, level::HeaderBytes, files::Sources::RegularFiles);
        if (!headerRead.ok())
            return reportFailure("cannot read header " + besideLevel + ": " + headerRead.error, options.json);
        // A header of any other size is not used: header stays empty and headerPath unset, so the
        // report shows none or null.
        if (headerRead.bytes.size() == level::HeaderBytes) {
            header = headerRead.bytes;
            headerPath = besideLevel;
        } else {
            std::cerr << ProgramName << ": warning: header " << besideLevel << " is not " << level::HeaderBytes
                      << " bytes; players are counted from the sites instead\n";
        }
    }

    const analysis::LevelObjects objects = analysis::objectsOfLevel(level);
    const analysis::LevelFigures figures = analysis::figuresOfLevel(level, objects, header);
    const analysis::LevelFairness fairness = analysis::measureFairness(level, objects);
    const std::string stats = analysis::statisticsText(figures.statistics);

    std::optional<std::string> pngPath;
    // The picture is written before printing, so a failed write gives only the failure report and
    // no description of the level.
    if (!options.png.empty()) {
        if (std::string message = savePicture(options.png, level); !message.empty())
            return reportFailure(message, options.json);
        pngPath = options.png;
    }

    if (options.json) {
        // players comes from the figures, which counted them from the header when one was read.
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
        printJson(report);
        return ExitOk;
    }
    std::cout << "Level : " << options.levelPath << '\n';
    std::cout << "Header : " << headerPath.value_or("none") << '\n';
    std::cout << stats << fairnessText(fairness);
    if (pngPath) std::cout << "Picture : " << *pngPath << '\n';
    return ExitOk;
}

}  // namespace cli
