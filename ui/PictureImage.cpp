#include "PictureImage.h"

namespace {

qsizetype bytesPerLine(const preview::Picture& picture) {
    return static_cast<qsizetype>(picture.width) * static_cast<qsizetype>(sizeof(preview::Colour));
}

}  // namespace

// Qt keeps a const buffer read-only: anything that would write to the image
// detaches it onto a copy of its own.
QImage imageOf(const preview::Picture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                  bytesPerLine(picture), QImage::Format_RGB32);
}

QImage drawableImageOf(preview::Picture& picture) {
    return QImage(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height, bytesPerLine(picture),
                  QImage::Format_RGB32);
}
