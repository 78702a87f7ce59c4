#pragma once

// Rectangle copies between pictures, as the scrolled preview needs them.

#include <QImage>
#include <QPoint>

namespace preview {

// Copies `source` from `from` onwards, with the source's full width and
// height, to `to` in `destination`, clipped to both pictures. Both pictures
// are QImage::Format_RGB32.
void copyClipped(QImage& destination, QPoint to, const QImage& source, QPoint from);

}  // namespace preview
