#pragma once

// Saving a level and its header as a pair: either both files are replaced or
// neither is. Both new files are written and synced, and both targets checked,
// before either target is touched; then the two renames run back to back, and
// when the second fails the first file is put back as it was. Only a power cut
// or a kill in the instant between the two renames can leave a new level
// beside an old header.

#include <string>
#include <string_view>

#include "files/WholeFileWriter.h"

namespace files {

struct SaveError {
    std::string path;    // the file that could not be saved, as the caller named it
    std::string reason;  // empty when the save succeeded

    [[nodiscard]] bool failed() const { return !reason.empty(); }
};

// Both files prepared; `commit` puts them in place. Kept apart so that a test
// can change the targets in between, as another program might.
class PreparedLevelPair {
public:
    PreparedLevelPair(const std::string& levelPath, std::string_view level, const std::string& headerPath,
                      std::string_view header, SaveMethods methods = {});

    [[nodiscard]] const SaveError& error() const { return error_; }
    [[nodiscard]] SaveError commit();

private:
    std::string levelPath_;
    std::string headerPath_;
    PreparedFile level_;
    PreparedFile header_;
    SaveError error_;
};

// On failure both old files are exactly as they were. Holds the pair's lock
// (PairLock) throughout, so that two writers of one pair take turns.
[[nodiscard]] SaveError writeLevelPair(const std::string& levelPath, std::string_view level,
                                       const std::string& headerPath, std::string_view header,
                                       SaveMethods methods = {});

}  // namespace files
