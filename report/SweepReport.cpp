/*
 * Writes a seed sweep's results as one self-contained HTML page: an inlined stylesheet, a heading
 * line describing the request, then summary tiles, tables and a sheet of preview cards, with each
 * PNG embedded as a base64 data URI. Each helper returns one HTML fragment, and htmlReport joins
 * them in page order. Text that comes from scripts or results passes through escaped; numbers are
 * formatted here. sweepReport makes the pictures first and then writes the page.
 */
#include "SweepReport.h"

#include <algorithm>
#include <cstdio>

#include "Base64.h"
#include "analysis/FigureWording.h"

namespace report {

namespace {

using analysis::playersLabel;
using analysis::ratiosText;
using analysis::twoDecimals;

// Script texts are bytes of any code page: bytes past ASCII become character
// references, so the page is valid UTF-8 whatever the script held.
std::string escaped(const std::string& text) {
    std::string html;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The four characters that are special in markup and in quoted attributes become entities,
        // so script names and result texts can go anywhere on the page.
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else if (c == '"')
            html += "&quot;";
        else if (byte < 0x20 || byte == 0x7f)
            html += ' ';
        else if (byte >= 0x80)
            html += "&#" + std::to_string(byte) + ";";
        else
            html += c;
    }
    return html;
}

std::string number(double value) {
    char text[32];
    // Spread figures print as whole numbers with no decimals; for example, 1234.7 prints as 1235.
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string percent(std::uint64_t part, std::uint64_t whole) {
    char text[32];
    // A whole of 0 gives 0.0 instead of dividing by zero. One part out of 3 gives "33.3".
    std::snprintf(text, sizeof text, "%.1f",
                  whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

// The page's only stylesheet is inlined so the file needs nothing beside it. The class names here
// (tiles, tile good/bad, bar, sheet, card failed/unfair, none, what, error, tag, n, meta) are the
// ones the fragment builders write.
const char* const Style = R"(
body { font: 14px/1.45 "DejaVu Sans", Arial, sans-serif; color: #1d2330; background: #f4f5f7; margin: 0; }
main { max-width: 1200px; margin: 0 auto; padding: 24px 32px 48px; }
h1 { font-size: 24px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 28px 0 10px; border-bottom: 1px solid #d5d9e0; padding-bottom: 4px; }
code { font: 13px "DejaVu Sans Mono", monospace; background: #e8ebf0; padding: 1px 4px; border-radius: 3px; }
.meta { color: #566070; margin: 0 0 18px; }
.tiles { display: flex; gap: 14px; flex-wrap: wrap; }
.tile { background: #fff; border: 1px solid #d5d9e0; border-radius: 6px; padding: 10px 16px; min-width: 150px; }
.tile b { display: block; font-size: 22px; }
.tile.bad b { color: #b3261e; } .tile.good b { color: #1e7b34; }
table { border-collapse: collapse; background: #fff; border: 1px solid #d5d9e0; }
th, td { padding: 5px 12px; text-align: left; border-bottom: 1px solid #e6e9ee; vertical-align: top; }
th { background: #eceff3; font-weight: 600; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
.bar { width: 160px; height: 10px; background: #f0d4d2; border-radius: 5px; overflow: hidden; display: inline-block; }
.bar i { display: block; height: 100%; background: #3c9a52; }
.sheet { display: grid; grid-template-columns: repeat(auto-fill, minmax(200px, 1fr)); gap: 14px; }
.card { background: #fff; border: 1px solid #d5d9e0; border-top: 4px solid #8a94a6; border-radius: 6px; padding: 8px; font-size: 12px; }
.card.failed { border-top-color: #b3261e; } .card.unfair { border-top-color: #d08a00; }
.card img { width: 100%; display: block; image-rendering: auto; border-radius: 3px; }
.card .none { aspect-ratio: 1; background: #e8ebf0; display: flex; align-items: center; justify-content: center; color: #566070; }
.card .what { font-weight: 600; font-size: 13px; margin-top: 6px; }
.card .error { color: #b3261e; overflow-wrap: anywhere; }
.card .tag { float: right; font-weight: 600; font-size: 11px; color: #566070; }
)";

// kind is an extra class after "tile": empty, "good" or "bad". The value is shown bold above the
// label. Neither is escaped, so callers pass only text this file builds from numbers and literals.
std::string tile(const std::string& label, const std::string& value, const char* kind = "") {
    return "<div class=\"tile " + std::string(kind) + "\"><b>" + value + "</b>" + label + "</div>";
}

std::string summaryTiles(const analysis::SweepResult& result) {
    const analysis::SweepSummary& summary = result.summary;
    // summary.runs counts the runs actually done, which can be fewer than requested when the sweep
    // was stopped.
    const std::uint64_t failed = summary.runs - summary.succeeded;
    std::string html = "<div class=\"tiles\">";
    html += tile("runs succeeded", std::to_string(summary.succeeded) + " / " + std::to_string(summary.runs),
                 failed == 0 ? "good" : "");
    html += tile("runs failed", std::to_string(failed), failed == 0 ? "good" : "bad");
    html += tile("failure groups", std::to_string(summary.failures.size()));
    if (!summary.leastFair.empty())
        html += tile("least fair seed, weakest ratio", twoDecimals(summary.leastFair.front().fairness->weakest()));
    char speed[64];
    std::snprintf(speed, sizeof speed, "%.0f", result.runsPerSecond());
    html += tile("runs per second", speed);
    return html + "</div>";
}

std::string playerCountsTable(const analysis::SweepSummary& summary) {
    std::string html =
        "<h2>Successes by player count</h2><table><tr><th>Players</th><th>Succeeded</th><th></th><th>%</th></tr>";
    for (const analysis::PlayerCountTally& tally : summary.byPlayers) {
        // The same percentage sets both the bar's filled width and the number beside it, so 3 of 4
        // gives "75.0" and a bar three-quarters green.
        const std::string share = percent(tally.succeeded, tally.runs);
        html += "<tr><td>" + playersLabel(tally.requestedPlayers) + "</td><td class=\"n\">" +
                std::to_string(tally.succeeded) + " of " + std::to_string(tally.runs) +
                "</td><td><span class=\"bar\"><i style=\"width:" + share + "%\"></i></span></td><td class=\"n\">" +
                share + "</td></tr>";
    }
    return html + "</table>";
}

std::string failuresTable(const analysis::SweepSummary& summary) {
    // With no failure groups the section still appears and says so, rather than being dropped like
    // the empty tables further on.
    if (summary.failures.empty()) return "<h2>Failures</h2><p>None: every run succeeded.</p>";
    std::string html = "<h2>Failures</h2><table><tr><th>Runs</th><th>Line</th><th>Result</th><th>First seeds</th></tr>";
    for (const analysis::FailureGroup& group : summary.failures) {
        std::string seeds;
        for (const analysis::RunKey& run : group.firstRuns) seeds += (seeds.empty() ? "" : ", ") + runLabel(run);
        // Only the kept first runs are named. When the group counted more, an ellipsis follows:
        // for example, count 7 with 3 kept runs shows three labels and then ", …".
        if (group.count > group.firstRuns.size()) seeds += ", &hellip;";
        html += "<tr><td class=\"n\">" + std::to_string(group.count) + "</td><td class=\"n\">" +
                (group.errorLine > 0 ? std::to_string(group.errorLine) : std::string("&ndash;")) + "</td><td>" +
                escaped(group.resultText) + "</td><td>" + seeds + "</td></tr>";
    }
    return html + "</table>";
}

std::string spreadTable(const std::string& title, const std::vector<analysis::FigureSpread>& figures,
                        std::string (*format)(double)) {
    // An empty figure list drops the whole section, heading included.
    if (figures.empty()) return "";
    // format decides how the three values print: htmlReport passes number for whole figures and
    // twoDecimals for fairness ratios.
    std::string html = "<h2>" + title + "</h2><table><tr><th></th><th>Minimum</th><th>Median</th><th>Maximum</th></tr>";
    for (const analysis::FigureSpread& figure : figures)
        html += "<tr><td>" + escaped(figure.name) + "</td><td class=\"n\">" + format(figure.spread.minimum) +
                "</td><td class=\"n\">" + format(figure.spread.median) + "</td><td class=\"n\">" +
                format(figure.spread.maximum) + "</td></tr>";
    return html + "</table>";
}

std::string leastFairTable(const analysis::SweepSummary& summary) {
    if (summary.leastFair.empty()) return "";
    std::string html =
        "<h2>Least fair seeds</h2><table><tr><th>Seed</th><th>Players</th><th>Weakest</th>"
        "<th>Island</th><th>Land</th><th>Trees</th><th>Wildies</th><th>Nearest rival</th></tr>";
    for (const analysis::SweepRow& row : summary.leastFair) {
        // Rows listed as least fair are expected to carry fairness ratios. The weakest is shown
        // bold first, then the five ratios in the order of the header's columns.
        const analysis::FairnessRatios& ratios = *row.fairness;
        html += "<tr><td class=\"n\">" + std::to_string(row.seed) + "</td><td>" + playersLabel(row.requestedPlayers) +
                "</td><td class=\"n\"><b>" + twoDecimals(ratios.weakest()) + "</b></td>";
        for (const double ratio :
             {ratios.islandLand, ratios.landNearby, ratios.treesNearby, ratios.wildiesNearby, ratios.nearestRival})
            html += "<td class=\"n\">" + twoDecimals(ratio) + "</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

std::string card(const PicturedRun& run) {
    const analysis::SweepRow& row = run.row;
    const MapStatistics& statistics = row.statistics;
    // kind is a CSS class with its leading space and tag is the visible label; a sample run gets
    // neither.
    const char* kind = run.reason == PicturedRun::Reason::Failed      ? " failed"
                       : run.reason == PicturedRun::Reason::LeastFair ? " unfair"
                                                                      : "";
    const char* tag = run.reason == PicturedRun::Reason::Failed      ? "failed"
                      : run.reason == PicturedRun::Reason::LeastFair ? "least fair"
                                                                     : "";
    std::string html = "<div class=\"card" + std::string(kind) + "\">";
    // An empty png, which is what a failed encoding leaves, shows a grey square in place of the
    // image.
    if (run.png.empty())
        html += "<div class=\"none\">no picture in this build</div>";
    else
        html +=
            "<img alt=\"seed " + std::to_string(row.seed) + "\" src=\"data:image/png;base64," + base64(run.png) + "\">";
    html += "<div class=\"what\"><span class=\"tag\">" + std::string(tag) + "</span>Seed " + std::to_string(row.seed) +
            " &middot; players " + playersLabel(row.requestedPlayers);
    // When 0 players were requested, the player count recorded in the run's statistics is added in
    // brackets.
    if (row.requestedPlayers == 0) html += " (" + std::to_string(statistics.players) + ")";
    html += "</div>";
    // A failed run's card ends with its escaped result text; it shows no statistics or fairness.
    if (!row.succeeded()) return html + "<div class=\"error\">" + escaped(row.resultText) + "</div></div>";
    html += "<div>Land " + std::to_string(statistics.land) + " &middot; islands " + std::to_string(statistics.islands) +
            " &middot; highest " + std::to_string(statistics.highestLand) + "</div>";
    html += "<div>Wildies " + std::to_string(statistics.wildies) + " &middot; trees " +
            std::to_string(statistics.trees) + " &middot; heads " + std::to_string(statistics.heads) + "</div>";
    // Fairness is shown only when the row has ratios, which the fairness spread limits to runs
    // with two sites or more.
    if (row.fairness)
        html += "<div>Fairness <b>" + twoDecimals(row.fairness->weakest()) + "</b>: " + ratiosText(*row.fairness) +
                "</div>";
    return html + "</div>";
}

}  // namespace

std::string htmlReport(const SweepHeading& heading, const analysis::SweepResult& result,
                       const std::vector<PicturedRun>& pictures) {
    const analysis::SweepRequest& request = heading.request;
    const analysis::SweepSummary& summary = result.summary;
    char timing[96];
    // Elapsed time and throughput are formatted once here, for the heading's meta line.
    std::snprintf(timing, sizeof timing, "%.2f s, %.0f runs per second", result.elapsedSeconds, result.runsPerSecond());

    // Declaring utf-8 is safe for any script bytes, because escaped turns every byte above 0x7F
    // into a character reference.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">";
    html +=
        "<title>Seed test of " + escaped(heading.script) + "</title><style>" + Style + "</style></head><body><main>\n";
    html += "<h1>Seed test of <code>" + escaped(heading.script) + "</code></h1>";
    // runCount() is the planned total. When the sweep was stopped, summary.runs, the number
    // actually done, is added in bold. The thread count takes the singular for exactly one thread.
    html += "<p class=\"meta\">Seeds " + std::to_string(request.firstSeed) + "&ndash;" +
            std::to_string(request.lastSeed) + " &middot; players " + playerCountsLabel(request.playerCounts) +
            " &middot; " + std::to_string(request.runCount()) + " runs on " + std::to_string(result.threads) +
            (result.threads == 1 ? " thread" : " threads") + " &middot; " + timing +
            (result.stopped ? " &middot; <b>stopped after " + std::to_string(summary.runs) + " runs</b>" : "") +
            "</p>\n";
    html += summaryTiles(result) + "\n";
    html += playerCountsTable(summary) + "\n";
    html += failuresTable(summary) + "\n";
    // Whole-number spreads cover only the succeeded runs, summary.figureRuns of them.
    html +=
        spreadTable("Spread over " + std::to_string(summary.figureRuns) + " succeeded runs", summary.figures, number) +
        "\n";
    // Fairness spreads use the request's radius and print ratios to two decimals.
    html += spreadTable("Fairness: weakest / strongest player within " + std::to_string(request.fairnessRadius) +
                            " cells, over " + std::to_string(summary.fairnessRuns) + " runs with two sites or more",
                        summary.fairness, twoDecimals) +
            "\n";
    html += leastFairTable(summary) + "\n";
    // With no pictures the Previews heading is left out too.
    if (!pictures.empty()) {
        html += "<h2>Previews</h2><div class=\"sheet\">\n";
        for (const PicturedRun& run : pictures) html += card(run) + "\n";
        html += "</div>\n";
    }
    return html + "</main></body></html>\n";
}

std::string sweepReport(const SweepHeading& heading, const analysis::SweepResult& result) {
    // The pictured runs' levels are generated again before the page is written, so this costs up
    // to one generation per preview on top of the sweep itself.
    return htmlReport(heading, result, picturedRuns(heading.request, result));
}

}  // namespace report
