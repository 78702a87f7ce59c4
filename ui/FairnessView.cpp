// One row per site and a last row of ratios, in a table as tall as its rows,
// so that only a narrow panel makes it scroll, and then only across.

#include "FairnessView.h"

#include <QHeaderView>
#include <QScrollBar>

#include "analysis/FigureWording.h"
#include "level/LevelLayout.h"

namespace {

// The table's column order; ColumnCount sizes the tips array and bounds every loop over columns.
enum Column { Player, Site, Island, Land, Trees, Wildies, Rival, ColumnCount };

// Builds one table item; numbers default to right alignment so their digits line up, while names
// and positions pass AlignCenter.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);  // setItem hands it to the table
    item->setTextAlignment(alignment);
    return item;
}

// Ratios and distances are shown through the analysis wording, to two decimals.
QString decimals(double value) { return QString::fromStdString(analysis::twoDecimals(value)); }

}  // namespace

FairnessView::FairnessView(QWidget* parent) : QWidget(parent) {
    heading_.setObjectName(QStringLiteral("fairnessHeading"));
    heading_.setWordWrap(true);

    table_.setObjectName(QStringLiteral("fairnessTable"));
    table_.setColumnCount(ColumnCount);
    table_.setHorizontalHeaderLabels(
        {tr("Player"), tr("Site"), tr("Island"), tr("Land"), tr("Trees"), tr("Wildies"), tr("Rival")});
    // No row numbers are shown; the Player column names each row.
    table_.verticalHeader()->hide();
    setColumnTips();
    // The table only displays: no editing, no selection and no focus.
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.setSelectionMode(QAbstractItemView::NoSelection);
    table_.setFocusPolicy(Qt::NoFocus);
    table_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical scroll bar stays off because fitTableToRows makes the table as tall as all its
    // rows.
    table_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    layout_.setContentsMargins(0, 0, 0, 0);
    layout_.addWidget(&heading_);
    layout_.addWidget(&table_);
    layout_.addStretch();
    // Starts in the no-level state until setLevel is called.
    clear();
}

void FairnessView::setColumnTips() {
    const QString within = tr("within %1 cells of the site").arg(analysis::DefaultFairnessRadius);
    const QString ratio = tr("; the last row is the weakest player's figure over the strongest player's");
    const QString tips[ColumnCount] = {
        tr("The player whose reincarnation site it is"),
        tr("Where the site stands, x,y as the script counts cells"),
        tr("Land cells of the island the site stands on") + ratio,
        tr("Land cells %1").arg(within) + ratio,
        tr("Trees %1").arg(within) + ratio,
        tr("Wildies %1").arg(within) + ratio,
        tr("Distance to the nearest site of another player, round the map's edges") + ratio,
    };
    // The header items exist only once setHorizontalHeaderLabels has run, which the constructor
    // does before calling this.
    for (int column = 0; column < ColumnCount; ++column) table_.horizontalHeaderItem(column)->setToolTip(tips[column]);
}

void FairnessView::clear() {
    heading_.setText(tr("Fairness : no level"));
    table_.setRowCount(0);
    table_.hide();
}

void FairnessView::setLevel(const std::string& level) {
    // A level of any size other than the image size resets the view instead of being measured.
    if (level.size() != level::ImageBytes) return clear();
    showFigures(analysis::measureFairness(level));
}

void FairnessView::showFigures(const analysis::LevelFairness& fairness) {
    table_.setRowCount(0);  // drops the last level's items and spans
    // A level with no reincarnation sites hides the table and says so in the heading.
    if (fairness.sites.empty()) {
        heading_.setText(tr("Fairness : no player sites"));
        table_.hide();
        return;
    }
    heading_.setText(tr("Fairness (within %1 cells of each site):").arg(fairness.radius));

    // One row per site plus the ratio row: three sites give four rows.
    table_.setRowCount(static_cast<int>(fairness.sites.size()) + 1);
    int row = 0;
    for (const analysis::SiteFairness& site : fairness.sites) {
        table_.setItem(row, Player, cell(QString::number(site.site.player), Qt::AlignCenter));
        table_.setItem(row, Site, cell(QStringLiteral("%1,%2").arg(site.site.x).arg(site.site.y), Qt::AlignCenter));
        table_.setItem(row, Island, cell(QString::number(site.islandLand)));
        table_.setItem(row, Land, cell(QString::number(site.landNearby)));
        table_.setItem(row, Trees, cell(QString::number(site.treesNearby)));
        table_.setItem(row, Wildies, cell(QString::number(site.wildiesNearby)));
        // A site with no rival site shows "none" instead of a distance.
        table_.setItem(row, Rival, cell(site.nearestRival ? decimals(*site.nearestRival) : tr("none")));
        ++row;
    }

    // The ratio row's label spans the Player and Site columns.
    table_.setSpan(row, Player, 1, 2);
    table_.setItem(row, Player, cell(tr("Weakest / strongest"), Qt::AlignLeft | Qt::AlignVCenter));
    // Without ratios, as with a single site, one note spans the five figure columns, Island
    // through Rival, instead.
    if (const auto& ratios = fairness.ratios) {
        table_.setItem(row, Island, cell(decimals(ratios->islandLand)));
        table_.setItem(row, Land, cell(decimals(ratios->landNearby)));
        table_.setItem(row, Trees, cell(decimals(ratios->treesNearby)));
        table_.setItem(row, Wildies, cell(decimals(ratios->wildiesNearby)));
        table_.setItem(row, Rival, cell(decimals(ratios->nearestRival)));
    } else {
        table_.setSpan(row, Island, 1, ColumnCount - Island);
        table_.setItem(row, Island, cell(tr("one site, nothing to compare"), Qt::AlignLeft | Qt::AlignVCenter));
    }
    QFont bold = table_.font();
    bold.setBold(true);
    // Every filled cell of the last row is bold; cells covered by a span have no item and are
    // skipped.
    for (int column = 0; column < ColumnCount; ++column)
        if (QTableWidgetItem* item = table_.item(row, column)) item->setFont(bold);

    table_.show();
    // Sized after the items are in, since the column widths and row heights come from their
    // contents.
    fitTableToRows();
}

void FairnessView::fitTableToRows() {
    table_.resizeColumnsToContents();
    table_.resizeRowsToContents();
    // The table is never wider than its columns plus its frame and may shrink to nothing, so a
    // narrow panel scrolls it sideways.
    table_.setMaximumWidth(table_.horizontalHeader()->length() + 2 * table_.frameWidth());
    table_.setMinimumWidth(0);
    // The fixed height holds the header, all rows, both frame edges and room for the horizontal
    // scroll bar, so no row ever needs vertical scrolling.
    table_.setFixedHeight(table_.horizontalHeader()->height() + table_.verticalHeader()->length() +
                          2 * table_.frameWidth() + table_.horizontalScrollBar()->sizeHint().height());
}
