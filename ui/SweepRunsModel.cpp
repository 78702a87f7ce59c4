// A failed run's level is unfinished, so its land, islands and ratios are
// left blank rather than shown as if they described the script.

#include "SweepRunsModel.h"

#include <QBrush>
#include <QColor>
#include <optional>

#include "analysis/FigureWording.h"

namespace {

// Sort keys that put failed runs below every ratio and succeeded runs with
// nothing to compare (fewer than two sites) above every ratio.
constexpr double FailedKey = -1;
constexpr double UnratedKey = 2;

// Picks a run's ratio for a ratio column and returns nullopt for any other column. The callers
// deal with the other columns before they get here.
std::optional<double> ratioOf(const analysis::FairnessRatios& ratios, int column) {
    switch (column) {
        case SweepRunsModel::Fairness:
            return ratios.weakest();
        case SweepRunsModel::IslandLand:
            return ratios.islandLand;
        case SweepRunsModel::LandNearby:
            return ratios.landNearby;
        case SweepRunsModel::TreesNearby:
            return ratios.treesNearby;
        case SweepRunsModel::WildiesNearby:
            return ratios.wildiesNearby;
        case SweepRunsModel::NearestRival:
            return ratios.nearestRival;
        default:
            return std::nullopt;
    }
}

// playersLabel names the players the test asked for. A request of 0 that the script settled at,
// say, 3 players shows that label followed by " (3)".
QString playersText(const analysis::SweepRow& row) {
    const QString asked = QString::fromStdString(analysis::playersLabel(row.requestedPlayers));
    // What the script chose is worth seeing next to the "?".
    if (row.requestedPlayers == 0 && row.statistics.players != 0)
        return asked + QStringLiteral(" (%1)").arg(row.statistics.players);
    return asked;
}

// Seed, players and result are shown for every run. Land and islands are shown only for succeeded
// runs, and the ratios only when the run has fairness figures. Every other cell is an empty
// QVariant, which the view draws blank.
QVariant displayed(const analysis::SweepRow& row, int column) {
    switch (column) {
        case SweepRunsModel::Seed:
            return QString::number(row.seed);
        case SweepRunsModel::Players:
            return playersText(row);
        case SweepRunsModel::Result:
            return QString::fromLatin1(row.resultText);
        default:
            break;
    }
    if (!row.succeeded()) return {};
    if (column == SweepRunsModel::Land) return QString::number(row.statistics.land);
    if (column == SweepRunsModel::Islands) return QString::number(row.statistics.islands);
    if (!row.fairness) return {};
    // Only the ratio columns, Fairness to NearestRival, reach this line.
    return QString::fromStdString(analysis::twoDecimals(*ratioOf(*row.fairness, column)));
}

// Every number as a double: the proxy compares two keys by the first one's type.
QVariant sortKey(const analysis::SweepRow& row, int column) {
    switch (column) {
        case SweepRunsModel::Seed:
            return static_cast<double>(row.seed);
        case SweepRunsModel::Players:
            return static_cast<double>(row.requestedPlayers);
        case SweepRunsModel::Result:
            return QString::fromLatin1(row.resultText);
        default:
            break;
    }
    // A failed run gets -1 in every column after Result, so an ascending sort puts failed runs
    // first in land and islands as well.
    if (!row.succeeded()) return FailedKey;
    if (column == SweepRunsModel::Land) return static_cast<double>(row.statistics.land);
    if (column == SweepRunsModel::Islands) return static_cast<double>(row.statistics.islands);
    // A succeeded run without fairness figures sorts as 2, after every ratio.
    return row.fairness ? *ratioOf(*row.fairness, column) : UnratedKey;
}

}  // namespace

// The reset tells views to drop every index and row they hold before the vector is swapped in.
void SweepRunsModel::setRows(std::vector<analysis::SweepRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SweepRunsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SweepRunsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SweepRunsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // row() does not check its bounds; a valid index from this model falls within rows_.
    const analysis::SweepRow& run = row(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return displayed(run, index.column());
        case SortRole:
            return sortKey(run, index.column());
        case Qt::ToolTipRole:
            // Only the Result column has a tooltip, so a result cut off by the column width can
            // still be read in full.
            return index.column() == Result ? displayed(run, Result) : QVariant();
        case Qt::TextAlignmentRole:
            // Result text lines up on the left and every figure on the right.
            return index.column() == Result ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // Failed runs are drawn in dark red; the rest use the view's default colour.
            return run.succeeded() ? QVariant() : QBrush(QColor(170, 0, 0));
        default:
            return {};
    }
}

QVariant SweepRunsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows get no header text from the model.
    if (orientation != Qt::Horizontal) return {};
    // The ratios' names on two lines keep their columns as narrow as their figures.
    static const char* const titles[ColumnCount] = {
        QT_TR_NOOP("Seed"),           QT_TR_NOOP("Players"),
        QT_TR_NOOP("Result"),         QT_TR_NOOP("Land"),
        QT_TR_NOOP("Islands"),        QT_TR_NOOP("Fairness"),
        QT_TR_NOOP("Island\nland"),   QT_TR_NOOP("Land\nnearby"),
        QT_TR_NOOP("Trees\nnearby"),  QT_TR_NOOP("Wildies\nnearby"),
        QT_TR_NOOP("Nearest\nrival"),
    };
    // QT_TR_NOOP only marks the titles for translation; tr looks them up in this class's context
    // when they are shown. section indexes the array directly.
    if (role == Qt::DisplayRole) return tr(titles[section]);
    if (role != Qt::ToolTipRole) return {};
    switch (section) {
        case Players:
            return tr("As the test asked: ? lets the script's PLAYERS line choose, shown in brackets");
        case Fairness:
            return tr(
                "The weakest of the five ratios: 1 treats every player alike, 0 leaves one with nothing. "
                "Sorted lowest first, failed runs come before all others.");
        case IslandLand:
        case LandNearby:
        case TreesNearby:
        case WildiesNearby:
        case NearestRival:
            return tr("The weakest player's figure over the strongest player's");
        default:
            return {};
    }
}
