// Whole seconds of a run by the time of day, across midnight and up to the
// largest count the time line can show.

#include <QTest>

#include "ElapsedTime.h"

class ElapsedTimeTest : public QObject {
    Q_OBJECT

private slots:
    void seconds_data();
    void seconds();
};

void ElapsedTimeTest::seconds_data() {
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("stop");
    QTest::addColumn<QString>("expected");
    const QDate day(2024, 3, 9);
    const QDate nextDay = day.addDays(1);
    QTest::newRow("same second") << QDateTime(day, QTime(12, 0, 0)) << QDateTime(day, QTime(12, 0, 0)) << "0";
    QTest::newRow("hours and minutes") << QDateTime(day, QTime(9, 58, 30)) << QDateTime(day, QTime(10, 0, 35)) << "125";
    QTest::newRow("across midnight") << QDateTime(day, QTime(23, 59, 58)) << QDateTime(nextDay, QTime(0, 0, 3)) << "5";
    QTest::newRow("largest shown") << QDateTime(day, QTime(0, 0, 0)) << QDateTime(day, QTime(9, 6, 7)) << "32767";
    QTest::newRow("one more is not shown") << QDateTime(day, QTime(0, 0, 0)) << QDateTime(day, QTime(9, 6, 8)) << "";
    QTest::newRow("long run across midnight")
        << QDateTime(day, QTime(20, 0, 0)) << QDateTime(nextDay, QTime(6, 0, 0)) << "";
}

void ElapsedTimeTest::seconds() {
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);
    QFETCH(QString, expected);
    QCOMPARE(ElapsedTime(start, stop), expected);
}

QTEST_GUILESS_MAIN(ElapsedTimeTest)
#include "ElapsedTimeTest.moc"
