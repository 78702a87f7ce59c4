/*
 * Encodes the preview picture as PNG in memory. QImage wraps the pixels from pictureOf as RGB32
 * rows of width × 4 bytes, saves them as PNG into a QBuffer over a QByteArray, and the bytes are
 * copied out as a string.
 */
#include "PreviewPicture.h"

#include "DrawMap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace cli {

std::string previewPng(const std::string& level) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const preview::Picture picture = preview::pictureOf(level);
    QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
           picture.width * 4, QImage::Format_RGB32)
        .save(&buffer, "PNG");
    return {png.constData(), static_cast<std::size_t>(png.size())};
}

}  // namespace cli
