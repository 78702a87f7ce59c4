#pragma once

// Whole-file access for the file commands: reading never creates a file, and
// writing replaces a file whole or not at all.

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

// At most the first `limit` bytes of the file at `path` (all of them when
// `limit` is negative); nothing, with `reason` set, when it cannot be read.
std::optional<QByteArray> readHead(const QString& path, qint64 limit, QString& reason);

// Replaces the file at `path` with `bytes` through a temporary file, so a
// failure leaves the old file as it was. Empty on success, else the reason.
QString writeWhole(const QString& path, const QByteArray& bytes);

}  // namespace files
