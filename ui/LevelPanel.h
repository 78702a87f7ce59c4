#pragma once

// The level on screen in figures: its seed and what made it, each player's
// site, its records and land, its fairness, and the object last clicked on
// the map with its record and the script line that placed it. It scrolls
// rather than widen its panel, so the map keeps its room whatever it shows.

#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include "FairnessView.h"

class LevelDocument;

class LevelPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit LevelPanel(QWidget* parent = nullptr);

    void showLevel(const LevelDocument& level);
    // Record `slot` of the level and the line that placed it; `lineText` is
    // that line of the script as it was run.
    void showObject(const LevelDocument& level, int slot, const QString& lineText);
    void clearObject();

signals:
    // The designer followed the link to the line that placed the object.
    void lineChosen(int line);

private:
    QWidget content_;
    QLabel summary_{&content_};
    FairnessView fairness_{&content_};
    QLabel object_{&content_};
};
