/*
 * Lists the files the options read (the script unless it is standard input or built in, and a
 * described level with its header) and the files they write (level and header, picture, report),
 * each with a role name. findClash then picks the first output that clashes, and the message names
 * its role, its path and the reason.
 */
#include "OutputClashes.h"

#include <optional>
#include <vector>

#include "files/FileClashes.h"
#include "files/LevelFiles.h"

namespace cli {

std::string outputClash(const Options& options) {
    std::vector<files::RoleFile> inputs;
    if (!options.scriptPath.empty() && options.scriptPath != "-") inputs.push_back({"script", options.scriptPath});
    if (!options.level.empty()) {
        inputs.push_back({"level", options.level});
        inputs.push_back({"header", files::headerPathFor(options.level)});
    }
    std::vector<files::RoleFile> outputs;
    if (!options.output.empty()) {
        outputs.push_back({"level", options.output});
        outputs.push_back({"header", files::headerPathFor(options.output)});
    }
    if (!options.png.empty()) outputs.push_back({"picture", options.png});
    if (!options.report.empty()) outputs.push_back({"report", options.report});

    const std::optional<files::FileClash> clash = files::findClash(inputs, outputs);
    if (!clash) return {};
    return "cannot write " + clash->output.role + " " + clash->output.path + ": " + clash->reason;
}

}  // namespace cli
