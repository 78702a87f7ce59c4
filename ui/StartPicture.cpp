#include "StartPicture.h"

#include <QFont>
#include <QPainter>

#include "DrawMap.h"
#include "PictureImage.h"

preview::Picture startPicture() {
    preview::Picture picture(preview::PictureSize, preview::PictureSize, preview::terrainColour(0));
    QImage canvas = drawableImageOf(picture);
    QPainter painter(&canvas);
    QFont font = painter.font();
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineHeight = 48;
    painter.drawText(QRect(0, 80, preview::PictureSize, lineHeight), Qt::AlignCenter, QStringLiteral("Generating"));
    painter.drawText(QRect(0, 80 + lineHeight, preview::PictureSize, lineHeight), Qt::AlignCenter,
                     QStringLiteral("Random Map"));
    painter.end();  // the text is in the picture's pixels before they are handed on
    return picture;
}
