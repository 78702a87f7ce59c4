#pragma once

// A level's fairness figures for the window's statistics area: what each
// player's site has around it, and the weakest player's share of the
// strongest player's figure.

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "analysis/Fairness.h"

class FairnessView : public QWidget {
    Q_OBJECT

public:
    explicit FairnessView(QWidget* parent = nullptr);

    // `level` is a 192137-byte level image, generated or opened; anything
    // else shows as no level.
    void setLevel(const std::string& level);
    void clear();

private:
    void setColumnTips();
    void showFigures(const analysis::LevelFairness& fairness);
    void fitTableToRows();

    QLabel heading_{this};
    QTableWidget table_{this};
    QVBoxLayout layout_{this};
};
