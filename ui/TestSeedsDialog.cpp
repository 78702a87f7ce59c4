// The dialog keeps the request it last ran, so the summary and the runs it
// shows always describe that test, whatever the inputs say now.

#include "TestSeedsDialog.h"

#include <QHeaderView>
#include <limits>

#include "SweepSummaryPage.h"
#include "analysis/FigureWording.h"

namespace {

// Upper-cases only the first character, so a request's problem text reads as a sentence on the
// run-count label; an empty text comes back empty.
QString capitalised(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    return shown;
}

}  // namespace

// Handlers are connected once the controls exist. Ticking the window's player count then fires
// showRunCount. The explicit call covers a count with no box, which ticks nothing and so fires no
// toggle. setRunning(false) leaves Stop off until a test starts.
TestSeedsDialog::TestSeedsDialog(const std::string& script, std::uint8_t players, QWidget* parent)
    : QDialog(parent), script_(script) {
    layOutControls();
    connectHandlers();
    setPlayerChoice(players);
    showRunCount();
    setRunning(false);
}

void TestSeedsDialog::layOutControls() {
    setWindowTitle(tr("Test Seeds"));
    resize(1100, 760);

    layout_.addLayout(&requestRow_);
    layout_.addLayout(&progressRow_);
    layout_.addWidget(&results_, 1);
    layout_.addLayout(&bottomRow_);

    seedsLabel_.setText(tr("Seeds"));
    toLabel_.setText(tr("to"));
    // QSpinBox stops at 2^31 - 1; a double holds every 32-bit seed exactly.
    for (QDoubleSpinBox* seed : {&firstSeed_, &lastSeed_}) {
        seed->setDecimals(0);
        // The range is 0 to 4294967295 with no decimals, so value() is always a whole number that
        // request() can cast to uint32 without loss.
        seed->setRange(0, std::numeric_limits<std::uint32_t>::max());
        seed->setMinimumWidth(110);
        seed->setAlignment(Qt::AlignRight);
    }
    firstSeed_.setObjectName(QStringLiteral("firstSeed"));
    lastSeed_.setObjectName(QStringLiteral("lastSeed"));
    // With one count ticked, a fresh dialog offers 100 runs.
    firstSeed_.setValue(1);
    lastSeed_.setValue(100);
    playersLabel_.setText(tr("Players"));

    requestRow_.addWidget(&seedsLabel_);
    requestRow_.addWidget(&firstSeed_);
    requestRow_.addWidget(&toLabel_);
    requestRow_.addWidget(&lastSeed_);
    requestRow_.addSpacing(16);
    requestRow_.addWidget(&playersLabel_);
    // A box's index is the player count it stands for, and request() reads it back that way; box 0
    // is the script's own count.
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

    // The proxy sorts on the model's SortRole values, not on the shown text. The view's rows are
    // proxy rows, which showRunAt maps back.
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
    // Sized here on an empty table; showResult sizes the columns again once rows arrive.
    runTable_.resizeColumnsToContents();

    results_.addWidget(&summary_);
    results_.addWidget(&runTable_);
    results_.setChildrenCollapsible(false);
    // The summary starts 300 pixels high and the run table 380, and neither pane can be dragged
    // shut.
    results_.setSizes({300, 380});

    hint_.setText(tr("Double-click a run, or click a seed in the summary, to show its level in the window."));
    hint_.setEnabled(false);  // greyed: a hint, not a message
    bottomRow_.addWidget(&hint_, 1);
    bottomRow_.addWidget(&closeButtons_);
}

void TestSeedsDialog::connectHandlers() {
    // Any change to the seeds or the ticked counts recounts the runs and rechecks whether Run may
    // be pressed.
    connect(&firstSeed_, &QDoubleSpinBox::valueChanged, this, &TestSeedsDialog::showRunCount);
    connect(&lastSeed_, &QDoubleSpinBox::valueChanged, this, &TestSeedsDialog::showRunCount);
    for (QCheckBox& box : playerCounts_) connect(&box, &QCheckBox::toggled, this, &TestSeedsDialog::showRunCount);
    connect(&runButton_, &QPushButton::clicked, this, &TestSeedsDialog::startTest);
    connect(&stopButton_, &QPushButton::clicked, this, &TestSeedsDialog::stopTest);
    connect(&runner_, &SeedSweepRunner::progressed, this, &TestSeedsDialog::showProgress);
    connect(&runner_, &SeedSweepRunner::finished, this, &TestSeedsDialog::showResult);
    connect(&runTable_, &QTableView::doubleClicked, this, &TestSeedsDialog::showRunAt);
    // A link that runLinked does not read as a run does nothing; openLinks is off, so no link is
    // followed either.
    connect(&summary_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const auto run = runLinked(link)) emit showRun(run->seed, run->requestedPlayers);
    });
    // Close goes through reject() and so through done(), which ends a running test.
    connect(&closeButtons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// tested_ is left as it is: showStatus compares the two scripts and warns while they differ.
void TestSeedsDialog::setScript(const std::string& script) {
    script_ = script;
    showStatus();
}

// A count above 4 matches no box and leaves every box unticked.
void TestSeedsDialog::setPlayerChoice(std::uint8_t players) {
    for (std::size_t count = 0; count < playerCounts_.size(); ++count)
        playerCounts_[count].setChecked(count == players);
}

// Built afresh from the controls on each call. Counts go in box order, so ticking the script's
// choice and 2 gives {0, 2}.
analysis::SweepRequest TestSeedsDialog::request() const {
    analysis::SweepRequest request;
    request.script = script_;
    request.firstSeed = static_cast<std::uint32_t>(firstSeed_.value());
    request.lastSeed = static_cast<std::uint32_t>(lastSeed_.value());
    request.playerCounts.clear();
    for (std::size_t count = 0; count < playerCounts_.size(); ++count)
        if (playerCounts_[count].isChecked()) request.playerCounts.push_back(static_cast<std::uint8_t>(count));
    return request;
}

void TestSeedsDialog::showRunCount() {
    const analysis::SweepRequest asked = request();
    const std::string problem = asked.problem();
    if (!problem.empty())
        runCount_.setText(capitalised(problem));
    else
        runCount_.setText(asked.runCount() == 1 ? tr("1 run") : tr("%1 runs").arg(asked.runCount()));
    // Run stays off while a test is under way, even when the inputs are fine.
    runButton_.setEnabled(problem.empty() && !runner_.isRunning());
}

void TestSeedsDialog::startTest() {
    const analysis::SweepRequest asked = request();
    // Nothing is cleared unless the test really starts, so a refused Run leaves the last results
    // on show.
    if (!asked.problem().empty() || runner_.isRunning()) return;
    // showResult builds the page and the "of N runs" text from this copy, not from the inputs.
    tested_ = asked;
    summary_.clear();
    runs_.setRows({});
    hasResult_ = false;
    progress_.setRange(0, static_cast<int>(asked.runCount()));  // at most a million
    progress_.setValue(0);
    // The bar's "%v of %m runs" text shows from the first test on.
    progress_.setTextVisible(true);
    finishText_.clear();
    status_.setText(tr("Running..."));
    setRunning(true);
    runner_.start(asked);
}

void TestSeedsDialog::stopTest() {
    runner_.stop();
    // Disabling Stop is what keeps showProgress from writing its failed count over "Stopping...".
    stopButton_.setEnabled(false);
    status_.setText(tr("Stopping..."));
}

// The total is not needed here: startTest set the bar's range from the request.
void TestSeedsDialog::showProgress(std::uint64_t done, std::uint64_t, std::uint64_t failed) {
    progress_.setValue(static_cast<int>(done));
    if (stopButton_.isEnabled()) status_.setText(tr("%1 failed so far").arg(failed));
}

void TestSeedsDialog::showResult() {
    setRunning(false);
    // A failure clears what startTest already cleared and puts the runner's message in the finish
    // text.
    if (!runner_.failure().isEmpty()) {
        summary_.clear();
        runs_.setRows({});
        hasResult_ = false;
        finishText_ = tr("The test could not run: %1").arg(runner_.failure());
        showStatus();
        return;
    }
    analysis::SweepResult result = runner_.takeResult();
    const analysis::SweepSummary& summary = result.summary;
    // The page is made while result still holds its rows; they are moved into the model only after
    // it.
    summary_.setHtml(sweepSummaryPage(tested_, result));
    // For a stopped test this leaves the bar at the runs made, e.g. 57 of 200.
    progress_.setValue(static_cast<int>(summary.runs));
    const QString runs = result.stopped ? tr("Stopped after %1 of %2 runs").arg(summary.runs).arg(tested_.runCount())
                                        : tr("%1 runs").arg(summary.runs);
    // E.g. 200 runs with 188 succeeded at 350.4 a second read "200 runs, 12 failed, 350 runs per
    // second"; a test stopped after 57 begins "Stopped after 57 of 200 runs".
    finishText_ = tr("%1, %2 failed, %3 runs per second")
                      .arg(runs)
                      .arg(summary.runs - summary.succeeded)
                      .arg(result.runsPerSecond(), 0, 'f', 0);
    runs_.setRows(std::move(result.rows));
    // The columns fit the new figures, and Result keeps stretching into what is left.
    runTable_.resizeColumnsToContents();
    hasResult_ = true;
    showStatus();
}

void TestSeedsDialog::showStatus() {
    // While a test runs, the status holds "Running..." or the progress count, and nothing here may
    // replace it.
    if (runner_.isRunning()) return;
    // A changed script outranks the finish text, but only once there are results to warn about.
    if (hasResult_ && script_ != tested_.script)
        status_.setText(tr("The script has changed since this test: its seeds may now give other levels."));
    else
        status_.setText(finishText_);
}

void TestSeedsDialog::setRunning(bool running) {
    for (QWidget* input : {static_cast<QWidget*>(&firstSeed_), static_cast<QWidget*>(&lastSeed_)})
        input->setEnabled(!running);
    for (QCheckBox& box : playerCounts_) box.setEnabled(!running);
    stopButton_.setEnabled(running);
    // Run needs both an idle dialog and a request with no problem.
    runButton_.setEnabled(!running && request().problem().empty());
}

void TestSeedsDialog::showRunAt(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The index is a proxy row. It is mapped to the model row, which sorting may have moved.
    const analysis::SweepRow& run = runs_.row(sortedRuns_.mapToSource(index).row());
    emit showRun(run.seed, run.requestedPlayers);
}

void TestSeedsDialog::done(int result) {
    // Escape, Close and the window's close box all reach done(), so no test outlives the dialog.
    runner_.stopAndWait();
    QDialog::done(result);
}
