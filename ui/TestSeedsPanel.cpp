// The panel keeps the request it last ran, so the summary, the runs and the
// report it shows always describe that test, whatever the inputs say now.

#include "TestSeedsPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMetaObject>
#include <limits>

#include "Alerts.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "SweepReport.h"
#include "SweepSummaryPage.h"
#include "analysis/FigureWording.h"

namespace {

// Upper-cases only the first character, so a problem text from the request reads as a sentence on
// the run-count label; an empty text stays empty.
QString capitalised(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    return shown;
}

}  // namespace

// Box 0 is ticked, the script's own count, and script_ stays empty until setScript. The explicit
// showRunCount sets the label even where no toggle fired.
TestSeedsPanel::TestSeedsPanel(FileDialogs& dialogs, Alerts& alerts, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), alerts_(alerts) {
    layOutControls();
    connectHandlers();
    setPlayerChoice(0);
    showRunCount();
    setRunning(false);
}

// A std::thread destroyed while joinable ends the program. A report still being written is
// therefore joined here, before the members it reports through go.
TestSeedsPanel::~TestSeedsPanel() {
    if (reportWriter_.joinable()) reportWriter_.join();
}

void TestSeedsPanel::layOutControls() {
    layout_.addLayout(&requestRow_);
    layout_.addLayout(&progressRow_);
    layout_.addWidget(&results_, 1);
    layout_.addLayout(&bottomRow_);

    seedsLabel_.setText(tr("Seeds"));
    toLabel_.setText(tr("to"));
    // QSpinBox stops at 2^31 - 1; a double holds every 32-bit seed exactly.
    for (QDoubleSpinBox* seed : {&firstSeed_, &lastSeed_}) {
        seed->setDecimals(0);
        // The range is 0 to 4294967295 with no decimals, so request() casts each value to uint32
        // without loss.
        seed->setRange(0, std::numeric_limits<std::uint32_t>::max());
        seed->setMinimumWidth(110);
        seed->setAlignment(Qt::AlignRight);
    }
    firstSeed_.setObjectName(QStringLiteral("firstSeed"));
    lastSeed_.setObjectName(QStringLiteral("lastSeed"));
    firstSeed_.setValue(1);
    lastSeed_.setValue(100);
    playersLabel_.setText(tr("Players"));

    requestRow_.addWidget(&seedsLabel_);
    requestRow_.addWidget(&firstSeed_);
    requestRow_.addWidget(&toLabel_);
    requestRow_.addWidget(&lastSeed_);
    requestRow_.addSpacing(16);
    requestRow_.addWidget(&playersLabel_);
    // A box's index is the player count it stands for; request() reads the ticked indices back as
    // counts.
    for (std::size_t count = 0; count < playerCounts_.size(); ++count) {
        QCheckBox& box = playerCounts_[count];
        box.setObjectName(QStringLiteral("playerCount%1").arg(count));
        box.setText(QString::fromStdString(analysis::playersLabel(static_cast<std::uint8_t>(count))));
        if (count == 0) box.setToolTip(tr("The script's choice: its PLAYERS line"));
        requestRow_.addWidget(&box);
    }
    requestRow_.addSpacing(16);
    runCount_.setObjectName(QStringLiteral("runCount"));
    requestRow_.addWidget(&runCount_, 1);
    runButton_.setObjectName(QStringLiteral("runButton"));
    runButton_.setText(tr("Run"));
    runButton_.setDefault(true);
    stopButton_.setObjectName(QStringLiteral("stopButton"));
    stopButton_.setText(tr("Stop"));
    requestRow_.addWidget(&runButton_);
    requestRow_.addWidget(&stopButton_);

    progress_.setObjectName(QStringLiteral("progress"));
    progress_.setFormat(tr("%v of %m runs"));
    progress_.setTextVisible(false);  // until there is a test to count
    status_.setObjectName(QStringLiteral("status"));
    status_.setMinimumWidth(280);
    progressRow_.addWidget(&progress_, 1);
    progressRow_.addWidget(&status_);

    summary_.setObjectName(QStringLiteral("summary"));
    summary_.setOpenLinks(false);  // a seed's link shows its run in the window
    summary_.setPlaceholderText(tr("The summary and the runs of a test appear here when it ends."));

    // Sorting uses the model's SortRole values. The view shows proxy rows, which showRunAt maps
    // back to model rows.
    sortedRuns_.setSourceModel(&runs_);
    sortedRuns_.setSortRole(SweepRunsModel::SortRole);
    runTable_.setObjectName(QStringLiteral("runs"));
    runTable_.setModel(&sortedRuns_);
    runTable_.setSortingEnabled(true);
    runTable_.sortByColumn(SweepRunsModel::Fairness, Qt::AscendingOrder);  // failed, then least fair, first
    runTable_.setSelectionBehavior(QAbstractItemView::SelectRows);
    runTable_.setSelectionMode(QAbstractItemView::SingleSelection);
    runTable_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    runTable_.setAlternatingRowColors(true);
    runTable_.setWordWrap(false);
    runTable_.verticalHeader()->hide();
    runTable_.verticalHeader()->setDefaultSectionSize(runTable_.fontMetrics().height() + 6);
    // Figures as wide as they need, the result text whatever is left over.
    runTable_.horizontalHeader()->setSectionResizeMode(SweepRunsModel::Result, QHeaderView::Stretch);
    // Sized on an empty table here; showResult sizes again once rows arrive.
    runTable_.resizeColumnsToContents();

    results_.addWidget(&summary_);
    results_.addWidget(&runTable_);
    results_.setChildrenCollapsible(false);
    results_.setSizes({300, 380});

    hint_.setText(tr("Select a run, or click a seed in the summary, to show its level on the map."));
    hint_.setEnabled(false);  // greyed: a hint, not a message
    hint_.setWordWrap(true);
    // Save Report starts off: setRunning(false) in the constructor finds no result yet.
    saveReportButton_.setObjectName(QStringLiteral("saveReportButton"));
    saveReportButton_.setText(tr("Save Report..."));
    saveReportButton_.setToolTip(tr("Save this test as the HTML page quenlor-rmg-cli --report writes"));
    bottomRow_.addWidget(&hint_, 1);
    bottomRow_.addWidget(&saveReportButton_);
}

void TestSeedsPanel::connectHandlers() {
    connect(&firstSeed_, &QDoubleSpinBox::valueChanged, this, &TestSeedsPanel::showRunCount);
    connect(&lastSeed_, &QDoubleSpinBox::valueChanged, this, &TestSeedsPanel::showRunCount);
    for (QCheckBox& box : playerCounts_) connect(&box, &QCheckBox::toggled, this, &TestSeedsPanel::showRunCount);
    connect(&runButton_, &QPushButton::clicked, this, &TestSeedsPanel::startTest);
    connect(&stopButton_, &QPushButton::clicked, this, &TestSeedsPanel::stopTest);
    connect(&runner_, &SeedSweepRunner::progressed, this, &TestSeedsPanel::showProgress);
    connect(&runner_, &SeedSweepRunner::finished, this, &TestSeedsPanel::showResult);
    // A new current row shows its run at once. activated also reaches showRunAt, which passes over
    // a repeat of the run it last showed.
    connect(runTable_.selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TestSeedsPanel::showRunAt);
    connect(&runTable_, &QTableView::activated, this, &TestSeedsPanel::showRunAt);
    connect(&saveReportButton_, &QPushButton::clicked, this, &TestSeedsPanel::saveReport);
    // A link that runLinked does not read as a run does nothing, and with openLinks off no link is
    // followed.
    connect(&summary_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const auto run = runLinked(link)) emit showRun(run->seed, run->requestedPlayers);
    });
}

// The name waits for the next Run; tested_ and testedName_ keep describing the runs shown.
void TestSeedsPanel::setScript(const std::string& script, const QString& name) {
    script_ = script;
    scriptName_ = name;
    showStatus();
}

// A count above 4 matches no box and leaves every box unticked.
void TestSeedsPanel::setPlayerChoice(std::uint8_t players) {
    for (std::size_t count = 0; count < playerCounts_.size(); ++count)
        playerCounts_[count].setChecked(count == players);
}

// Built afresh from the controls on each call, with the counts in box order: ticking the script's
// choice and 3 gives {0, 3}.
analysis::SweepRequest TestSeedsPanel::request() const {
    analysis::SweepRequest request;
    request.script = script_;
    request.firstSeed = static_cast<std::uint32_t>(firstSeed_.value());
    request.lastSeed = static_cast<std::uint32_t>(lastSeed_.value());
    request.playerCounts.clear();
    for (std::size_t count = 0; count < playerCounts_.size(); ++count)
        if (playerCounts_[count].isChecked()) request.playerCounts.push_back(static_cast<std::uint8_t>(count));
    return request;
}

void TestSeedsPanel::showRunCount() {
    const analysis::SweepRequest asked = request();
    const std::string problem = asked.problem();
    if (!problem.empty())
        runCount_.setText(capitalised(problem));
    else
        runCount_.setText(asked.runCount() == 1 ? tr("1 run") : tr("%1 runs").arg(asked.runCount()));
    // Run stays off while a test is under way, even with good inputs.
    runButton_.setEnabled(problem.empty() && !runner_.isRunning());
}

void TestSeedsPanel::startTest() {
    const analysis::SweepRequest asked = request();
    // Nothing is cleared unless the test really starts, so a refused Run keeps the last results.
    if (!asked.problem().empty() || runner_.isRunning()) return;
    tested_ = asked;
    // Taken with the request, so a report names the script its runs came from, not one loaded
    // since.
    testedName_ = scriptName_;
    // Forgotten so that the first run selected in the new table is shown, even when it has the
    // seed and count shown last.
    shownRun_.reset();
    summary_.clear();
    runs_.setRows({});
    hasResult_ = false;
    progress_.setRange(0, static_cast<int>(asked.runCount()));  // at most a million
    progress_.setValue(0);
    progress_.setTextVisible(true);
    finishText_.clear();
    status_.setText(tr("Running..."));
    setRunning(true);
    runner_.start(asked);
}

void TestSeedsPanel::stopTest() {
    runner_.stop();
    stopButton_.setEnabled(false);
    status_.setText(tr("Stopping..."));
}

void TestSeedsPanel::showProgress(std::uint64_t done, std::uint64_t, std::uint64_t failed) {
    progress_.setValue(static_cast<int>(done));
    if (stopButton_.isEnabled()) status_.setText(tr("%1 failed so far").arg(failed));
}

void TestSeedsPanel::showResult() {
    setRunning(false);
    if (!runner_.failure().isEmpty()) {
        summary_.clear();
        runs_.setRows({});
        hasResult_ = false;
        finishText_ = tr("The test could not run: %1").arg(runner_.failure());
        // With no result there is nothing to report.
        saveReportButton_.setEnabled(false);
        showStatus();
        return;
    }
    result_ = runner_.takeResult();
    const analysis::SweepResult& result = result_;
    const analysis::SweepSummary& summary = result.summary;
    summary_.setHtml(sweepSummaryPage(tested_, result));
    progress_.setValue(static_cast<int>(summary.runs));
    const QString runs = result.stopped ? tr("Stopped after %1 of %2 runs").arg(summary.runs).arg(tested_.runCount())
                                        : tr("%1 runs").arg(summary.runs);
    finishText_ = tr("%1, %2 failed, %3 runs per second")
                      .arg(runs)
                      .arg(summary.runs - summary.succeeded)
                      .arg(result.runsPerSecond(), 0, 'f', 0);
    // The rows are copied, not moved, because result_ must keep them for Save Report.
    runs_.setRows(result.rows);
    runTable_.resizeColumnsToContents();
    hasResult_ = true;
    // A report of the previous result still being written keeps Save off; reportSaved turns it
    // back on.
    saveReportButton_.setEnabled(!reportWriter_.joinable());
    showStatus();
}

void TestSeedsPanel::showStatus() {
    // While a test runs, the status holds "Running..." or the progress count, and nothing here may
    // replace it.
    if (runner_.isRunning()) return;
    // A changed script outranks the finish text, but only once there are results to warn about.
    if (hasResult_ && script_ != tested_.script)
        status_.setText(tr("The script has changed since this test: its seeds may now give other levels."));
    else
        status_.setText(finishText_);
}

void TestSeedsPanel::setRunning(bool running) {
    for (QWidget* input : {static_cast<QWidget*>(&firstSeed_), static_cast<QWidget*>(&lastSeed_)})
        input->setEnabled(!running);
    for (QCheckBox& box : playerCounts_) box.setEnabled(!running);
    stopButton_.setEnabled(running);
    runButton_.setEnabled(!running && request().problem().empty());
    // Save also waits for a report being written, because reportWriter_ holds one thread at a
    // time.
    saveReportButton_.setEnabled(!running && hasResult_ && !reportWriter_.joinable());
}

// A run selected again (a double click on the selected row) is not made again.
void TestSeedsPanel::showRunAt(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The index is a proxy row, mapped here to the model row that sorting may have moved.
    const analysis::SweepRow& run = runs_.row(sortedRuns_.mapToSource(index).row());
    const analysis::RunKey key{run.seed, run.requestedPlayers};
    // A run counts as the same only when both the seed and the requested count match.
    if (shownRun_ && shownRun_->seed == key.seed && shownRun_->requestedPlayers == key.requestedPlayers) return;
    shownRun_ = key;
    emit showRun(run.seed, run.requestedPlayers);
}

void TestSeedsPanel::stopAndWait() { runner_.stopAndWait(); }

// The page's pictures are runs made again, which can take a while: the
// writing goes on beside the window, and the panel says when it is done.
void TestSeedsPanel::saveReport() {
    // Nothing to save, or one report still going: no second file dialog opens.
    if (!hasResult_ || reportWriter_.joinable()) return;
    const QString suggested = QDir::home().filePath(QStringLiteral("seed-test.html"));
    const QString path = dialogs_.saveFile(this, tr("Save Report"), suggested, tr("Web pages (*.html);;All files (*)"));
    // An empty path saves nothing and leaves the status as it was.
    if (path.isEmpty()) return;
    status_.setText(tr("Writing the report..."));
    saveReportButton_.setEnabled(false);
    // The heading takes the shown test's name and request, not the current inputs.
    report::SweepHeading heading{testedName_.toStdString(), tested_};
    // The lambda captures path, heading and a copy of result_. A test started while the page is
    // written can then replace result_ without changing the report.
    reportWriter_ = std::thread([this, path, heading = std::move(heading), result = result_] {
        const std::string page = report::sweepReport(heading, result);
        const QString failure = files::writeWhole(path, files::bytesOf(page));
        // The call back is queued to the panel's thread, where its widgets may be touched; posting
        // it is the thread's last act.
        QMetaObject::invokeMethod(
            this, [this, path, failure] { reportSaved(path, failure); }, Qt::QueuedConnection);
    });
}

void TestSeedsPanel::reportSaved(const QString& path, const QString& failure) {
    // The thread has already posted this call, so join returns at once and frees reportWriter_ for
    // the next report.
    reportWriter_.join();
    // Save comes back only while a result is shown and no test has started meanwhile; otherwise
    // setRunning or showResult decides later.
    saveReportButton_.setEnabled(hasResult_ && !runner_.isRunning());
    if (!failure.isEmpty()) {
        // The status goes back to the finish or changed-script text, and the alert carries the
        // path and the reason.
        showStatus();
        alerts_.message(this, QStringLiteral("Error Saving!\n") + path + QStringLiteral(": ") + failure);
        return;
    }
    // Kept in finishText_ so later showStatus calls keep the saved path, unless the script has
    // changed.
    finishText_ = tr("Report saved: %1").arg(path);
    showStatus();
    // reportWritten is emitted only for a file written without failure.
    emit reportWritten(path);
}
