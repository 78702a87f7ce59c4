#include "StartPicture.h"

#include <QFont>
#include <QPainter>

#include "DrawMap.h"
#include "PictureImage.h"

// Laid out for 384 pixels and scaled with the picture.
preview::Picture startPicture(int size) {
    preview::Picture picture(size, size, preview::terrainColour(0));
    QImage canvas = drawableImageOf(picture);
    QPainter painter(&canvas);
    const auto scaled = [size](int pixels) { return pixels * size / preview::PictureSize; };
    QFont font = painter.font();
    font.setPixelSize(scaled(36));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineHeight = scaled(48);
    painter.drawText(QRect(0, scaled(80), size, lineHeight), Qt::AlignCenter, QStringLiteral("Generating"));
    painter.drawText(QRect(0, scaled(80) + lineHeight, size, lineHeight), Qt::AlignCenter,
                     QStringLiteral("Random Map"));
    painter.end();  // the text is in the picture's pixels before they are handed on
    return picture;
}
