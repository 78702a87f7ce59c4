/*
 * Draws the start screen: a picture filled with terrain colour 0 and three centred lines of help
 * text.
 */
#include "StartPicture.h"

#include <QFont>
#include <QPainter>

#include "DrawMap.h"
#include "PictureImage.h"

preview::Picture startPicture(int size) {
    preview::Picture picture(size, size, preview::terrainColour(0));
    QImage canvas = drawableImageOf(picture);
    QPainter painter(&canvas);
    // Maps a length laid out in preview::PictureSize units to `size`; multiplying before dividing
    // keeps whole-pixel precision. At half of PictureSize, the 26-pixel font becomes 13.
    const auto scaled = [size](int pixels) { return pixels * size / preview::PictureSize; };
    QFont font = painter.font();
    font.setPixelSize(scaled(26));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineHeight = scaled(40);
    const QStringList lines{QStringLiteral("Press F5 to generate"), QStringLiteral("a map from the script,"),
                            QStringLiteral("or Ctrl+O to open a level")};
    for (int k = 0; k < lines.size(); ++k)
        painter.drawText(QRect(0, scaled(100) + k * lineHeight, size, lineHeight), Qt::AlignCenter, lines[k]);
    painter.end();  // the text is in the picture's pixels before they are handed on
    return picture;
}
