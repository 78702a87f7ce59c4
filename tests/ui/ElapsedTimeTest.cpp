// A run's time in tenths of a second, rounded, up to the largest count the
// time line can show.

#include <QTest>

#include "ElapsedTime.h"

class ElapsedTimeTest : public QObject {
    Q_OBJECT

private slots:
    void tenths_data();
    void tenths();
};

// Each row traces the rounding to tenths: 1050 ms is 10.5 tenths and rounds up to 1.1, while 1049
// ms stays 1.0; 32'767'950 ms rounds to 327680 tenths, one past 32767.9, so the expected text is
// empty; a negative time reads as 0.0.
void ElapsedTimeTest::tenths_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64{0} << "0.0";
    QTest::newRow("a short run is not 0") << qint64{260} << "0.3";
    QTest::newRow("half a tenth rounds up") << qint64{1050} << "1.1";
    QTest::newRow("just under half") << qint64{1049} << "1.0";
    QTest::newRow("minutes") << qint64{125'000} << "125.0";
    QTest::newRow("largest shown") << qint64{32'767'949} << "32767.9";
    QTest::newRow("rounds past the largest") << qint64{32'767'950} << "";
    QTest::newRow("a clock gone back") << qint64{-5} << "0.0";
}

void ElapsedTimeTest::tenths() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, expected);
    // The result is compared straight against the expected QString, so an empty string is the
    // out-of-range answer.
    QCOMPARE(ElapsedTime(milliseconds), expected);
}

QTEST_GUILESS_MAIN(ElapsedTimeTest)
#include "ElapsedTimeTest.moc"
