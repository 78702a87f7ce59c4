#include "files/FileClashes.h"

#include <filesystem>
#include <system_error>

#include "files/NativePath.h"

namespace files {

namespace {

namespace fs = std::filesystem;

bool sameFile(const std::string& first, const std::string& second) {
    const fs::path one = nativePath(first);
    const fs::path other = nativePath(second);
    std::error_code code;
    if (fs::exists(one, code) && fs::exists(other, code)) return fs::equivalent(one, other, code);
    // A file yet to be made has no identity: two names of it agree once made absolute.
    const fs::path oneAbsolute = fs::weakly_canonical(fs::absolute(one, code), code);
    const fs::path otherAbsolute = fs::weakly_canonical(fs::absolute(other, code), code);
    return !code && oneAbsolute == otherAbsolute;
}

// A header that is its own level is refused by the pair writer in these
// words too, so the tool and the window say the same.
std::string clashOfOutputs(const RoleFile& output, const RoleFile& earlier) {
    if (output.role == "header" && earlier.role == "level") return "Is the level file itself";
    return "Is the " + earlier.role + " being written";
}

}  // namespace

std::optional<FileClash> findClash(const std::vector<RoleFile>& inputs, const std::vector<RoleFile>& outputs) {
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        const RoleFile& output = outputs[index];
        for (const RoleFile& input : inputs)
            if (sameFile(output.path, input.path)) return FileClash{output, "Is the " + input.role + " being read"};
        for (std::size_t earlier = 0; earlier < index; ++earlier)
            if (sameFile(output.path, outputs[earlier].path))
                return FileClash{output, clashOfOutputs(output, outputs[earlier])};
    }
    return std::nullopt;
}

}  // namespace files
