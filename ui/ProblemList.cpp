/*
 * Fills the list with one row per checker diagnostic and keeps each row's line and column in item
 * data, so that clicking or activating a row emits findingChosen with those numbers. Each call
 * replaces the whole list, and an empty result gets a single row with no item flags instead.
 */
#include "ProblemList.h"

namespace {
// Line and column sit in custom roles beside the display text, so the chosen row is read back
// without parsing its text.
constexpr int LineRole = Qt::UserRole;
constexpr int ColumnRole = Qt::UserRole + 1;
}  // namespace

ProblemList::ProblemList(QWidget* parent) : QListWidget(parent) {
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto choose = [this](QListWidgetItem* item) {
        emit findingChosen(item->data(LineRole).toInt(), item->data(ColumnRole).toInt());
    };
    // Clicks and activations share one lambda, so both ways of choosing a row emit the same
    // signal.
    connect(this, &QListWidget::itemClicked, this, choose);
    connect(this, &QListWidget::itemActivated, this, choose);
}

void ProblemList::setDiagnostics(const std::vector<script::Diagnostic>& diagnostics) {
    // Removes the previous findings first; without this, each check would append to the last one's
    // rows.
    clear();
    for (const script::Diagnostic& diagnostic : diagnostics) {
        auto* item = new QListWidgetItem(QStringLiteral("Line %1, column %2: %3: %4")
                                             .arg(diagnostic.line)
                                             .arg(diagnostic.column)
                                             .arg(QString::fromLatin1(script::severityName(diagnostic.severity)),
                                                  QString::fromLatin1(script::describe(diagnostic))),
                                         this);
        item->setData(LineRole, diagnostic.line);
        item->setData(ColumnRole, diagnostic.column);
    }
    if (diagnostics.empty()) {
        auto* none =
            new QListWidgetItem(QStringLiteral("The checker finds nothing to point out in this script."), this);
        // No flags means the row cannot be selected or enabled, so it reads as a message rather
        // than a finding.
        none->setFlags(Qt::NoItemFlags);
    }
}
