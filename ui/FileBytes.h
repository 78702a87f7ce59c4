#pragma once

// Whole-file access for the file commands, through the reader and writers the
// command-line tool uses too, so both programs treat every file alike. Reading
// never creates a file and opens nothing but a regular file: a FIFO or a
// device could block the window for good. Writing replaces files whole or not
// at all.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace files {

// The window keeps levels and scripts as std::string, one character a byte;
// Qt hands them over as QByteArray.
inline std::string bytesOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }
inline QByteArray bytesOf(const std::string& bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

// At most `limit` + 1 bytes of the regular file at `path`: a byte past the
// limit tells that the file held more. Nothing, with `reason` set, when it
// cannot be read.
std::optional<QByteArray> readHead(const QString& path, std::size_t limit, QString& reason);

// "Error Opening!" with the file and the reason, as every open reports it.
QString openingError(const QString& path, const QString& reason);

struct ScriptFile {
    std::string text;        // CR LF line ends, one character per byte
    bool cut = false;        // the text ends before the file does (a 0 byte or the byte limit)
    bool truncated = false;  // cut at the byte limit
};

// A script file as Open Script reads it: at most its first 10000 bytes, up to
// the first 0 byte, with the line ends made the interpreter's.
std::optional<ScriptFile> readScript(const QString& path, QString& reason);

// Replaces the file at `path` with `bytes`. Empty on success, else the reason.
QString writeWhole(const QString& path, const QByteArray& bytes);

// Saves a level and its header as a pair: both are replaced or neither is.
// Empty on success, else the file that could not be saved and why.
QString writePair(const QString& levelPath, const QByteArray& level, const QString& headerPath,
                  const QByteArray& header);

}  // namespace files
