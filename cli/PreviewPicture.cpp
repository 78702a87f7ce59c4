#include "PreviewPicture.h"

#include "DrawMap.h"

#include <QBuffer>
#include <QByteArray>

namespace cli {

std::string previewPng(const std::string& level) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    preview::pictureOf(level).save(&buffer, "PNG");
    return {png.constData(), static_cast<std::size_t>(png.size())};
}

}  // namespace cli
