#include "StartPicture.h"

#include "DrawMap.h"

#include <QFont>
#include <QPainter>

QImage startPicture() {
    QImage picture(preview::PictureSize, preview::PictureSize, QImage::Format_RGB32);
    picture.fill(preview::terrainColour(0));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineHeight = 48;
    painter.drawText(QRect(0, 80, preview::PictureSize, lineHeight), Qt::AlignCenter, QStringLiteral("Generating"));
    painter.drawText(QRect(0, 80 + lineHeight, preview::PictureSize, lineHeight), Qt::AlignCenter,
                     QStringLiteral("Random Map"));
    return picture;
}
