#pragma once

// The runs of a seed test as a table: seed, players, result, land, islands
// and the fairness ratios. Qt::UserRole holds each cell's sort key,
// chosen so that sorting by fairness, lowest first, lists the failed runs
// (in seed order) before the least fair ones.

#include <QAbstractTableModel>
#include <vector>

#include "analysis/SweepRow.h"

class SweepRunsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Seed,
        Players,
        Result,
        Land,
        Islands,
        Fairness,  // the weakest of the five ratios
        IslandLand,
        LandNearby,
        TreesNearby,
        WildiesNearby,
        NearestRival,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<analysis::SweepRow> rows);
    const analysis::SweepRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<analysis::SweepRow> rows_;
};
