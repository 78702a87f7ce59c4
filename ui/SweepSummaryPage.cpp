// Each line of the tool's report is a paragraph here, so that the page's
// plain text reads as the tool's text does; only the spreads, which the tool
// lines up in columns, become tables.

#include "SweepSummaryPage.h"

#include <QRegularExpression>
#include <QStringList>

#include "analysis/FigureWording.h"

namespace {

// A paragraph with a little space above, used for each section's title.
QString heading(const QString& html) {
    return QStringLiteral("<p style=\"margin-top:8px; margin-bottom:2px\">") + html + QStringLiteral("</p>");
}

// 16 pixels of indent for each level: depth 3 gives 48.
QString indented(const QString& html, int depth = 1) {
    return QStringLiteral("<p style=\"margin-left:%1px; margin-top:0; margin-bottom:0\">").arg(16 * depth) + html +
           QStringLiteral("</p>");
}

// Generator text is read as single-byte characters and escaped, so a '<' or '&' in a result shows
// as written.
QString escaped(const std::string& generatorText) { return QString::fromLatin1(generatorText).toHtmlEscaped(); }

QString players(std::uint8_t requestedPlayers) {
    return QString::fromStdString(analysis::playersLabel(requestedPlayers));
}

// The href takes the form run:<seed>:<requested players>, which runLinked reads back; the visible
// text adds the players label. Seed 42 asking for 3 players links to run:42:3.
QString runLink(const analysis::RunKey& run) {
    return QStringLiteral("<a href=\"run:%1:%2\">%1 (players %3)</a>")
        .arg(run.seed)
        .arg(run.requestedPlayers)
        .arg(players(run.requestedPlayers));
}

QString wholeNumber(double value) { return QString::fromStdString(analysis::wholeNumber(value)); }
QString twoDecimals(double value) { return QString::fromStdString(analysis::twoDecimals(value)); }

// `number` formats each cell: wholeNumber for the statistics and twoDecimals for the ratios. The
// non-breaking spaces in the headings keep the columns apart, since cellpadding is only 1.
QString spreadTable(const std::vector<analysis::FigureSpread>& figures, QString (*number)(double)) {
    QString html = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-left:16px\">"
        "<tr><td></td><th align=\"right\">&nbsp;&nbsp;min</th><th align=\"right\">&nbsp;&nbsp;median</th>"
        "<th align=\"right\">&nbsp;&nbsp;max</th></tr>");
    for (const analysis::FigureSpread& figure : figures)
        html += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                    "<td align=\"right\">%4</td></tr>")
                    .arg(QString::fromStdString(figure.name).toHtmlEscaped(), number(figure.spread.minimum),
                         number(figure.spread.median), number(figure.spread.maximum));
    return html + QStringLiteral("</table>");
}

// The run count comes from the request, and the thread count from the result; the word is singular
// only for one thread.
QString requestLine(const analysis::SweepRequest& request, const analysis::SweepResult& result) {
    QStringList counts;
    for (const std::uint8_t count : request.playerCounts) counts << players(count);
    return QStringLiteral("<p><b>%1</b></p>")
        .arg(QObject::tr("Seeds %1-%2, players %3: %4 runs on %5 %6")
                 .arg(request.firstSeed)
                 .arg(request.lastSeed)
                 .arg(counts.join(QStringLiteral(", ")))
                 .arg(request.runCount())
                 .arg(result.threads)
                 .arg(result.threads == 1 ? QObject::tr("thread") : QObject::tr("threads")));
}

QString failuresPart(const analysis::SweepSummary& summary) {
    const std::uint64_t failed = summary.runs - summary.succeeded;
    QString html = heading(QObject::tr("Failures : %1 in %2 %3")
                               .arg(failed)
                               .arg(summary.failures.size())
                               .arg(summary.failures.size() == 1 ? QObject::tr("group") : QObject::tr("groups")));
    for (const analysis::FailureGroup& group : summary.failures) {
        QStringList seeds;
        for (const analysis::RunKey& run : group.firstRuns) seeds << runLink(run);
        // A group lists only its first runs; when it counted more, say 12 with 5 listed, "..."
        // follows the five links.
        if (group.count > group.firstRuns.size()) seeds << QStringLiteral("...");
        html += indented(QStringLiteral("<b>%1 x</b> %2").arg(group.count).arg(escaped(group.resultText)));
        // The seeds sit two levels deeper than their group's line.
        html += indented(QObject::tr("seeds %1").arg(seeds.join(QStringLiteral(", "))), 3);
    }
    return html;
}

// The statistics' spread and the ratios' spread side by side: they are read
// together, and the page stays short enough to leave room for the runs.
QString spreadsPart(const analysis::SweepSummary& summary) {
    // A one-row table whose two cells hold the two spreads, with a 32-pixel empty cell between
    // them.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:6px\"><tr><td>");
    html += heading(QObject::tr("Spread over %1 succeeded runs:").arg(summary.figureRuns)) +
            spreadTable(summary.figures, wholeNumber);
    html += QStringLiteral("</td><td width=\"32\"></td><td>");
    // When no run had two sites or more, the right cell stays empty.
    if (!summary.fairness.empty())
        html += heading(QObject::tr("Fairness, weakest / strongest player, over %1 runs with two sites or more:")
                            .arg(summary.fairnessRuns)) +
                spreadTable(summary.fairness, twoDecimals);
    return html + QStringLiteral("</td></tr></table>");
}

QString leastFairPart(const analysis::SweepSummary& summary) {
    QString html = heading(QObject::tr("Least fair:"));
    // Each least-fair run shows a link, its weakest ratio and all its ratios written out by
    // ratiosText.
    for (const analysis::SweepRow& row : summary.leastFair)
        html += indented(QObject::tr("Seed %1 : weakest %2 (%3)")
                             .arg(runLink({row.seed, row.requestedPlayers}), twoDecimals(row.fairness->weakest()),
                                  QString::fromStdString(analysis::ratiosText(*row.fairness))));
    return html;
}

}  // namespace

QString sweepSummaryPage(const analysis::SweepRequest& request, const analysis::SweepResult& result) {
    const analysis::SweepSummary& summary = result.summary;
    QString html = requestLine(request, result);
    // A stopped test is marked in red with the number of runs that finished before the stop.
    if (result.stopped)
        html += QStringLiteral("<p style=\"color:#aa0000\">%1</p>")
                    .arg(QObject::tr("Stopped after %1 runs").arg(summary.runs));

    html += heading(QObject::tr("Succeeded : %1 of %2").arg(summary.succeeded).arg(summary.runs));
    // One indented line for each requested player count, with its successes out of its runs.
    for (const analysis::PlayerCountTally& tally : summary.byPlayers)
        html += indented(QObject::tr("Players %1 : %2 of %3")
                             .arg(players(tally.requestedPlayers))
                             .arg(tally.succeeded)
                             .arg(tally.runs));

    // Each section appears only when the summary has something for it.
    if (!summary.failures.empty()) html += failuresPart(summary);
    if (!summary.figures.empty()) html += spreadsPart(summary);
    if (!summary.leastFair.empty()) html += leastFairPart(summary);

    // Elapsed time is shown to two decimals and the rate rounded to a whole number.
    html += heading(QObject::tr("Time : %1 s, %2 runs per second")
                        .arg(result.elapsedSeconds, 0, 'f', 2)
                        .arg(result.runsPerSecond(), 0, 'f', 0));
    return html;
}

std::optional<analysis::RunKey> runLinked(const QUrl& link) {
    // Accepts only the form runLink writes: the whole string must match, with a run of digits and
    // a single player digit from 0 to 4.
    static const QRegularExpression form(QStringLiteral("^run:(\\d+):([0-4])$"));
    const QRegularExpressionMatch match = form.match(link.toString());
    if (!match.hasMatch()) return std::nullopt;
    bool fits = false;
    // toUInt fails when the digits overflow 32 bits, so run:4294967296:2 gives nullopt. A single
    // digit from 0 to 4 always fits a byte.
    const std::uint32_t seed = match.captured(1).toUInt(&fits);
    if (!fits) return std::nullopt;
    return analysis::RunKey{seed, static_cast<std::uint8_t>(match.captured(2).toUInt())};
}
