/*
 * Adapts the window's paths and byte arrays to the shared file reader and writers. Paths go
 * through Qt's local file-name encoding and bytes pass as strings or views. Each failure comes
 * back as a QString the window can show.
 */
#include "FileBytes.h"

#include <QFile>
#include <string_view>

#include "files/BoundedRead.h"
#include "files/LevelFiles.h"
#include "files/LevelPairWriter.h"
#include "files/WholeFileWriter.h"

namespace files {

namespace {

// QFile::encodeName gives the path in the file system's encoding, which the shared std::string
// functions take.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string_view viewOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

}  // namespace

std::optional<QByteArray> readHead(const QString& path, std::size_t limit, QString& reason) {
    const BoundedRead read = readBounded(localPath(path), limit, Sources::RegularFiles);
    if (!read.ok()) {
        reason = QString::fromStdString(read.error);
        return std::nullopt;
    }
    return bytesOf(read.bytes);
}

QString openingError(const QString& path, const QString& reason) {
    return QStringLiteral("Error Opening!\n") + path + QStringLiteral(": ") + reason;
}

std::optional<ScriptFile> readScript(const QString& path, QString& reason) {
    // One byte past the limit tells whether the script had to be cut.
    const BoundedRead read = readBounded(localPath(path), ScriptByteLimit, Sources::RegularFiles);
    if (!read.ok()) {
        reason = QString::fromStdString(read.error);
        return std::nullopt;
    }
    const ScriptBytes script = scriptFromFileBytes(read.bytes);
    // cut compares the script's length before line-end conversion with the bytes read, so a 0 byte
    // or the extra byte past the limit marks it. truncated comes from the script reader.
    return ScriptFile{withScriptLineEnds(script.text), script.text.size() < read.bytes.size(), script.truncated};
}

QString writeWhole(const QString& path, const QByteArray& bytes) {
    return QString::fromStdString(writeWholeFile(localPath(path), viewOf(bytes)));
}

QString writePair(const QString& levelPath, const QByteArray& level, const QString& headerPath,
                  const QByteArray& header) {
    const std::string levelFile = localPath(levelPath);
    const SaveError error = writeLevelPair(levelFile, viewOf(level), localPath(headerPath), viewOf(header));
    if (!error.failed()) return {};
    // The failing file is reported by the path the user gave, found by comparing the error's path
    // with the encoded level path.
    return (error.path == levelFile ? levelPath : headerPath) + QStringLiteral(": ") +
           QString::fromStdString(error.reason);
}

}  // namespace files
