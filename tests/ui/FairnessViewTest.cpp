// The fairness view on levels built in code, where each figure can be read
// off the layout, and on a sequence of levels, where the previous level's
// rows must not linger.

#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "FairnessView.h"
#include "HandBuiltLevel.h"

namespace {

// Player 0 on a 10 x 10 island with two trees beside the site; player 1 on a
// 5 x 5 island with one tree; no wildies anywhere. The sites are 64 cells
// apart both ways, the farthest two cells can be on the wrapping map.
std::string twoPlayerLevel() {
    return HandBuiltLevel()
        .land(10, 10, 19, 19)
        .land(77, 77, 81, 81)
        .site(0, 15, 15)
        .site(1, 79, 79)
        .tree(12, 12)
        .tree(17, 18)
        .tree(80, 77)
        .bytes();
}

std::string oneSiteLevel() { return HandBuiltLevel().land(10, 10, 19, 19).site(2, 15, 15).bytes(); }

QStringList rowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

}  // namespace

class FairnessViewTest : public QObject {
    Q_OBJECT

private slots:
    void figuresOfEachSiteAndTheRatios();
    void heading_data();
    void heading();
    void aNewLevelReplacesEveryRow();
};

void FairnessViewTest::figuresOfEachSiteAndTheRatios() {
    FairnessView view;
    view.setLevel(twoPlayerLevel());
    auto* table = view.findChild<QTableWidget*>(QStringLiteral("fairnessTable"));
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("fairnessHeading"))->text(),
             QStringLiteral("Fairness (within 16 cells of each site):"));
    QVERIFY(!table->isHidden());
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(rowTexts(*table, 0), QStringList({"0", "15,15", "100", "100", "2", "0", "90.51"}));
    QCOMPARE(rowTexts(*table, 1), QStringList({"1", "79,79", "25", "25", "1", "0", "90.51"}));
    // No wildies for anyone is even; equal distances are even.
    QCOMPARE(rowTexts(*table, 2), QStringList({"Weakest / strongest", "", "0.25", "0.25", "0.50", "1.00", "1.00"}));
}

void FairnessViewTest::heading_data() {
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("tableShown");

    QTest::newRow("no sites") << QByteArray::fromStdString(HandBuiltLevel().land(10, 10, 19, 19).bytes())
                              << QStringLiteral("Fairness : no player sites") << false;
    QTest::newRow("one site") << QByteArray::fromStdString(oneSiteLevel())
                              << QStringLiteral("Fairness (within 16 cells of each site):") << true;
    QTest::newRow("short image") << QByteArray(1000, '\0') << QStringLiteral("Fairness : no level") << false;
    QTest::newRow("no image") << QByteArray() << QStringLiteral("Fairness : no level") << false;
}

void FairnessViewTest::heading() {
    QFETCH(QByteArray, level);
    QFETCH(QString, heading);
    QFETCH(bool, tableShown);
    FairnessView view;
    view.setLevel(level.toStdString());
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("fairnessHeading"))->text(), heading);
    QCOMPARE(!view.findChild<QTableWidget*>(QStringLiteral("fairnessTable"))->isHidden(), tableShown);
}

void FairnessViewTest::aNewLevelReplacesEveryRow() {
    FairnessView view;
    auto* table = view.findChild<QTableWidget*>(QStringLiteral("fairnessTable"));
    view.setLevel(twoPlayerLevel());
    view.setLevel(oneSiteLevel());
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(rowTexts(*table, 0), QStringList({"2", "15,15", "100", "100", "0", "0", "none"}));
    QCOMPARE(rowTexts(*table, 1),
             QStringList({"Weakest / strongest", "", "one site, nothing to compare", "", "", "", ""}));
    QCOMPARE(table->columnSpan(1, 2), 5);

    view.setLevel(twoPlayerLevel());
    QCOMPARE(table->columnSpan(2, 2), 1);  // the lone site's span is gone
    QCOMPARE(rowTexts(*table, 2).last(), QStringLiteral("1.00"));

    view.clear();
    QVERIFY(table->isHidden());
    QCOMPARE(table->rowCount(), 0);
}

QTEST_MAIN(FairnessViewTest)
#include "FairnessViewTest.moc"
