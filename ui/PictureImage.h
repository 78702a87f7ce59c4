#pragma once

// Preview pictures through Qt's eyes. A picture's pixels are already in
// QImage::Format_RGB32's layout, so these images share them instead of
// converting them.

#include <QImage>

#include "Picture.h"

// An image that reads `picture`'s pixels in place: valid while the picture
// lives and keeps its size. Changing the image copies it first and leaves
// the picture alone.
QImage imageOf(const preview::Picture& picture);
QImage imageOf(const preview::Picture&& picture) = delete;  // would outlive its pixels

// An image that draws into `picture`'s pixels, for a QPainter; valid while
// the picture lives and keeps its size.
QImage drawableImageOf(preview::Picture& picture);
