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

namespace files {

// At most `limit` + 1 bytes of the regular file at `path`: a byte past the
// limit tells that the file held more. Nothing, with `reason` set, when it
// cannot be read.
std::optional<QByteArray> readHead(const QString& path, std::size_t limit, QString& reason);

// Replaces the file at `path` with `bytes`. Empty on success, else the reason.
QString writeWhole(const QString& path, const QByteArray& bytes);

// Saves a level and its header as a pair: both are replaced or neither is.
// Empty on success, else the file that could not be saved and why.
QString writePair(const QString& levelPath, const QByteArray& level, const QString& headerPath,
                  const QByteArray& header);

}  // namespace files
