/*
 * Thin wrappers route the command-line tool's reads and writes through the shared file readers and
 * writers. They turn each outcome into a message string, empty on success.
 */
#include "FileIO.h"

#include "files/LevelFiles.h"
#include "files/LevelPairWriter.h"
#include "files/WholeFileWriter.h"

namespace cli {

files::BoundedRead readScriptSource(const std::string& path) {
    // "-" reads standard input under the same byte limit as a file.
    if (path == "-") return files::readBoundedStandardInput(files::ScriptByteLimit);
    return files::readBounded(path, files::ScriptByteLimit, files::Sources::FilesAndPipes);
}

std::string saveLevelPair(const std::string& levelPath, const std::string& level, const std::string& header) {
    const files::SaveError error = files::writeLevelPair(levelPath, level, files::headerPathFor(levelPath), header);
    if (!error.failed()) return {};
    // Names which file of the pair failed: a failure at levelPath is the level, any other path is
    // reported as the header.
    return std::string("cannot write ") + (error.path == levelPath ? "level " : "header ") + error.path + ": " +
           error.reason;
}

std::string saveFile(const std::string& path, const std::string& bytes) { return files::writeWholeFile(path, bytes); }

// Prepares `path` with no contents and reads only its error.
std::string checkCanSave(const std::string& path) { return files::PreparedFile(path, {}).error(); }

}  // namespace cli
