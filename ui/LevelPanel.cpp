/*
 * Fills the level panel from a LevelDocument. showLevel writes the summary (seed or origin, each
 * site, record counts, land), hands the level bytes to the fairness view, then resets the object
 * part. showObject writes one record's fields, its bytes in hex and, when the document knows it, a
 * link to the placing line. Clicking that link emits lineChosen with the line number. Because
 * showLevel resets the object part, an object is shown only until the next level arrives.
 */
#include "LevelPanel.h"

#include <QFileInfo>
#include <QStringList>
#include <QVBoxLayout>

#include "CellReadout.h"
#include "LevelDocument.h"
#include "analysis/FigureWording.h"
#include "analysis/LevelFigures.h"
#include "level/LevelLayout.h"

namespace {
// The object part's resting text: set at construction, by clearObject, and so after every
// showLevel.
const QString NoObject = QStringLiteral("Click an object on the map to see its record and the line that placed it.");
}

LevelPanel::LevelPanel(QWidget* parent) : QScrollArea(parent) {
    summary_.setObjectName(QStringLiteral("levelSummary"));
    summary_.setWordWrap(true);
    summary_.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    summary_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_.setText(QStringLiteral("No level yet: Generate one, or Open a level file."));
    fairness_.setObjectName(QStringLiteral("fairnessView"));
    object_.setObjectName(QStringLiteral("objectRecord"));
    object_.setWordWrap(true);
    object_.setTextFormat(Qt::RichText);
    object_.setTextInteractionFlags(Qt::TextBrowserInteraction);
    object_.setText(NoObject);
    // The link text is the line number written by showObject; toInt turns it back, and gives 0 if
    // it is not a number.
    connect(&object_, &QLabel::linkActivated, this, [this](const QString& link) { emit lineChosen(link.toInt()); });

    auto* column = new QVBoxLayout(&content_);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(&summary_);
    column->addWidget(&fairness_);
    column->addWidget(&object_);
    column->addStretch();
    setWidget(&content_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

// Whichever way the level came: generated here, or opened with or without
// a remembered origin.
void LevelPanel::showLevel(const LevelDocument& level) {
    // The figures are worked out afresh from the level bytes and header on each call; nothing is
    // kept between levels.
    const analysis::LevelFigures contents = analysis::figuresOfLevel(level.level(), level.header());
    QStringList sites;
    for (const PlacedSite& site : contents.sites)
        sites << QStringLiteral("player %1 at %2,%3").arg(site.player).arg(site.x).arg(site.y);
    const MapStatistics& counted = contents.statistics;
    // An em dash stands for the seed when the document knows no origin, as for a level opened from
    // a file it never saved.
    QString made = QStringLiteral("\u2014");
    if (const auto& origin = level.origin()) {
        // For seed 42 and a script saved as /levels/mine.txt this gives "42, players <label>,
        // script mine.txt"; only the file name is shown.
        made = QStringLiteral("%1, players %2, script %3")
                   .arg(origin->seed)
                   .arg(QString::fromStdString(analysis::playersLabel(origin->players)),
                        origin->scriptPath.isEmpty() ? QStringLiteral("not in a file")
                                                     : QFileInfo(origin->scriptPath).fileName());
    }
    // The first two fields are filled by one arg call with two strings, so a '%2' inside the seed
    // or site text is not substituted again.
    summary_.setText(
        QStringLiteral(
            "Seed: %1\nSites: %2\nRecords: %3 (wildies %4, trees %5, stone heads %6)\nLand: %7 cells, %8 islands")
            .arg(made, sites.isEmpty() ? QStringLiteral("none") : sites.join(QStringLiteral("; ")))
            .arg(contents.objects)
            .arg(counted.wildies)
            .arg(counted.trees)
            .arg(counted.heads)
            .arg(counted.land)
            .arg(counted.islands));
    fairness_.setLevel(level.level());
    clearObject();
}

void LevelPanel::showObject(const LevelDocument& level, int slot, const QString& lineText) {
    const level::StoredObject object = level::objectInSlot(level.level(), slot);
    QStringList bytes;
    // The record's bytes start at its slot offset; each byte becomes two lowercase hex digits
    // padded with zero (byte 10 gives "0a"), and they are uppercased when joined below ("0A").
    const std::size_t start = level::slotOffset(slot);
    for (std::size_t k = 0; k < level::RecordBytes; ++k)
        bytes << QStringLiteral("%1").arg(static_cast<unsigned char>(level.level()[start + k]), 2, 16,
                                          QLatin1Char('0'));
    // placingLine gives 0 when the line is unknown; then the note replaces the link and lineText
    // is not used. The line text is escaped because the label shows rich text.
    const int line = level.placingLine(slot);
    const QString placed = line > 0
                               ? QStringLiteral("Placed by <a href=\"%1\">line %1</a>: <code>%2</code>")
                                     .arg(line)
                                     .arg(lineText.toHtmlEscaped())
                               : QStringLiteral("Which line placed it is known for a level generated in this window.");
    // The last two fields go in together so that the HTML already in `placed` is not scanned for
    // further %-markers.
    object_.setText(QStringLiteral("<b>Record %1: %2</b> at %3, %4<br>model %5, type %6, owner %7<br>%8<br>"
                                   "<small><code>%9</code></small>")
                        .arg(slot)
                        .arg(describeObject(object).toHtmlEscaped())
                        .arg(object.x())
                        .arg(object.y())
                        .arg(object.model)
                        .arg(object.type)
                        .arg(object.owner)
                        .arg(placed, bytes.join(QLatin1Char(' ')).toUpper()));
}

void LevelPanel::clearObject() { object_.setText(NoObject); }
