#pragma once

// A seed test's summary as a rich-text page for the Test Seeds dialog, in
// the tool's words: successes per player count, failure groups with their
// first seeds, the spreads, the least fair seeds and the speed. Every seed
// on the page is a link that runLinked() reads back.

#include <QString>
#include <QUrl>
#include <optional>

#include "analysis/SeedSweep.h"

QString sweepSummaryPage(const analysis::SweepRequest& request, const analysis::SweepResult& result);

// The run a link of the page points at, or nothing for any other link.
std::optional<analysis::RunKey> runLinked(const QUrl& link);
