// The window shows preview pictures through QImages that share their pixels:
// the colours Qt reads must be the drawn ones, a shown picture must never be
// changed through its image, and the start picture is painted into its own.

#include <QPainter>
#include <QTest>
#include <string>

#include "DrawMap.h"
#include "LevelBytes.h"
#include "PictureImage.h"
#include "level/LevelLayout.h"

namespace {

// Sea, land of height 300 at cell (4, 0), and a green marker with its corner
// at (15, 0): black, green and two shades of the picture at known pixels.
std::string smallLevel() {
    std::string map(level::ImageBytes, '\0');
    setHeight(map, 4, 127, 300);
    setSlot(map, 1, 1, 1, 3, 10, 254);
    return map;
}

}  // namespace

class PictureImageTest : public QObject {
    Q_OBJECT

private slots:
    void qtReadsTheDrawnColours_data();
    void qtReadsTheDrawnColours();
    void imageSharesThePixels();
    void drawingOnTheImageLeavesThePictureAlone();
    void painterDrawsIntoThePicture();
};

void PictureImageTest::qtReadsTheDrawnColours_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("sea") << QPoint(100, 100) << QColor(135, 156, 227);
    QTest::newRow("land of height 300") << QPoint(13, 1) << QColor::fromRgb(preview::terrainColour(300));
    QTest::newRow("marker outline") << QPoint(15, 0) << QColor(0, 0, 0);
    QTest::newRow("marker inside") << QPoint(16, 1) << QColor(0, 255, 0);
    QTest::newRow("last pixel") << QPoint(383, 383) << QColor(135, 156, 227);
}

void PictureImageTest::qtReadsTheDrawnColours() {
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    const preview::Picture picture = preview::pictureOf(smallLevel());
    const QImage image = imageOf(picture);
    QCOMPARE(image.size(), QSize(384, 384));
    QCOMPARE(image.pixelColor(at), expected);
}

void PictureImageTest::imageSharesThePixels() {
    const preview::Picture picture = preview::pictureOf(smallLevel());
    const QImage image = imageOf(picture);
    QCOMPARE(static_cast<const void*>(image.constBits()), static_cast<const void*>(picture.pixels.data()));
}

void PictureImageTest::drawingOnTheImageLeavesThePictureAlone() {
    const preview::Picture drawn = preview::pictureOf(smallLevel());
    preview::Picture picture = drawn;
    QImage image = imageOf(picture);
    image.fill(Qt::red);
    QCOMPARE(picture, drawn);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
}

void PictureImageTest::painterDrawsIntoThePicture() {
    preview::Picture picture(8, 6, preview::rgb(135, 156, 227));
    {
        QImage canvas = drawableImageOf(picture);
        QPainter painter(&canvas);
        painter.fillRect(QRect(2, 1, 3, 2), QColor(10, 20, 30));
    }
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const bool painted = x >= 2 && x <= 4 && y >= 1 && y <= 2;
            QCOMPARE(picture.at(x, y), painted ? preview::rgb(10, 20, 30) : preview::rgb(135, 156, 227));
        }
}

QTEST_GUILESS_MAIN(PictureImageTest)
#include "PictureImageTest.moc"
