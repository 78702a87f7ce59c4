#include "files/LevelPairWriter.h"

#include <filesystem>
#include <system_error>

#include "files/NativePath.h"
#include "files/PairLock.h"

namespace files {

namespace {

// A header that is (or links to) the level itself would be replaced twice,
// leaving a header where the level should be.
bool sameFile(const PreparedFile& first, const PreparedFile& second) {
    std::error_code code;
    return first.targetPath() == second.targetPath() ||
           std::filesystem::equivalent(nativePath(first.targetPath()), nativePath(second.targetPath()), code);
}

}  // namespace

PreparedLevelPair::PreparedLevelPair(const std::string& levelPath, std::string_view level,
                                     const std::string& headerPath, std::string_view header, SaveMethods methods)
    : levelPath_(levelPath),
      headerPath_(headerPath),
      level_(levelPath, level, methods),
      header_(headerPath, header, methods) {
    if (!level_.error().empty())
        error_ = {levelPath_, level_.error()};
    else if (!header_.error().empty())
        error_ = {headerPath_, header_.error()};
    else if (sameFile(level_, header_))
        error_ = {headerPath_, "Is the level file itself"};
}

SaveError PreparedLevelPair::commit() {
    if (error_.failed()) return error_;
    // Naming the temporaries first keeps the two renames back to back.
    if (std::string reason = level_.stage(); !reason.empty()) return {levelPath_, reason};
    if (std::string reason = header_.stage(); !reason.empty()) return {headerPath_, reason};
    if (std::string reason = level_.replace(true); !reason.empty()) return {levelPath_, reason};
    if (std::string reason = header_.replace(false); !reason.empty()) {
        if (std::string undo = level_.restore(); !undo.empty()) reason += "; the level could not be put back: " + undo;
        return {headerPath_, reason};
    }
    const std::string levelSync = level_.finish();
    const std::string headerSync = header_.finish();
    if (!levelSync.empty()) return {levelPath_, levelSync};
    if (!headerSync.empty()) return {headerPath_, headerSync};
    return {};
}

SaveError writeLevelPair(const std::string& levelPath, std::string_view level, const std::string& headerPath,
                         std::string_view header, SaveMethods methods) {
    // Held from before the targets are checked until both renames are done.
    const PairLock lock(levelPath);
    if (!lock.error().empty()) return {levelPath, lock.error()};
    PreparedLevelPair pair(levelPath, level, headerPath, header, methods);
    return pair.commit();
}

}  // namespace files
