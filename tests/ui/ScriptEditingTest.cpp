// The script editor as a designer uses it: the built-in script at start, what
// is typed is what runs, the checker's marks as one types, the failing line,
// highlighting, and the script file with its unsaved-edit questions and
// reloading.

#include <QHelpEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolTip>

#include "DefaultScript.h"
#include "ScriptHighlighter.h"
#include "WindowHarness.h"

namespace {

// Scans the format ranges the highlighter left on the block's layout for the one whose half-open
// range [start, start + length) holds the position. A position outside every range gets a default
// format.
QTextCharFormat formatAt(const QTextBlock& block, int position) {
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (position >= range.start && position < range.start + range.length) return range.format;
    return {};
}

// Keeps only the wave-underlined selections, the checker's marks. The full-width selection that
// marks a failing line is left out.
QList<QTextEdit::ExtraSelection> underlines(ScriptEditor* editor) {
    QList<QTextEdit::ExtraSelection> found;
    for (const QTextEdit::ExtraSelection& selection : editor->extraSelections())
        if (selection.format.underlineStyle() == QTextCharFormat::WaveUnderline) found << selection;
    return found;
}

}  // namespace

class ScriptEditingTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheBuiltInScript();
    void generateRunsWhatIsTyped();
    void failingLineIsMarked();
    void checkerMarksFollowTyping();
    void charactersBeyondOneByteAreMarked();
    void highlighting_data();
    void highlighting();
    void saveScriptWritesCrLfWhole();
    void saveScriptAsNamesTheNewFile();
    void unsavedEditsAreAskedAbout_data();
    void unsavedEditsAreAskedAbout();
    void newScriptBelongsToNoFile();
    void savingACutScriptAsksFirst();
    void reloadsWhenTheFileChanges();
    void titleNamesTheScriptAndItsEdits();
};

// The first Generate makes a real level, not an empty sea.
void ScriptEditingTest::startsWithTheBuiltInScript() {
    WindowHarness harness;
    // script() returns bytes, so the comparison is with defaultScript() as stored, CRLF line ends
    // included.
    QCOMPARE(harness.script(), defaultScript());
    QVERIFY(!harness.editor()->document()->isModified());
    // At start the name box is empty. After an edit the built-in script is named "Script -
    // (built-in) *".
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QString());
    harness.generate();
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Script Processing OK"));
    QVERIFY2(harness.control<QPlainTextEdit>("runReport")->toPlainText().contains(QStringLiteral("Islands : ")),
             qPrintable(harness.control<QPlainTextEdit>("runReport")->toPlainText()));
    QVERIFY(harness.level().level() != std::string(level::ImageBytes, '\0'));
}

void ScriptEditingTest::generateRunsWhatIsTyped() {
    WindowHarness harness;
    harness.typeScript(QStringLiteral("STATS=ON\nPLAYERS=3\nSPIRIT=7"));
    // Each typed newline becomes CRLF, and no line end is added after the last line.
    QCOMPARE(harness.script(), std::string("STATS=ON\r\nPLAYERS=3\r\nSPIRIT=7"));
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - (built-in) *"));
    harness.generate();
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Script Processing OK"));
    // The header byte at offset 88 must carry the PLAYERS value 3 that was typed.
    QCOMPARE(static_cast<int>(harness.level().header()[88]), 3);
    QVERIFY(harness.level().statsText().find("Players : 3") != std::string::npos);
}

// The result line keeps its exact text; the editor marks the line and moves
// the cursor there, and the next edit clears the mark.
void ScriptEditingTest::failingLineIsMarked() {
    WindowHarness harness;
    harness.typeScript(QStringLiteral("PLAYERS=2\n// fine so far\nSMOOTH=Q\nSTATS=ON"));
    harness.editor()->goToLine(1);
    harness.generate();
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Error on Line 3 - SMOOTH=Q"));
    QCOMPARE(harness.editor()->failedLine(), 3);
    QCOMPARE(harness.editor()->cursorLine(), 3);
    const auto marked = harness.editor()->extraSelections();
    QVERIFY(std::any_of(marked.begin(), marked.end(), [](const QTextEdit::ExtraSelection& selection) {
        return selection.format.property(QTextFormat::FullWidthSelection).toBool() &&
               selection.cursor.blockNumber() == 2;
    }));

    // End then Backspace removes the 'Q'. That edit alone clears failedLine. The next run fails on
    // the same line with the shorter text.
    QTest::keyClick(harness.editor(), Qt::Key_End);
    QTest::keyClick(harness.editor(), Qt::Key_Backspace);
    QCOMPARE(harness.editor()->failedLine(), 0);
    harness.generate();
    QCOMPARE(harness.control<QLabel>("resultLine")->text(), QStringLiteral("Error on Line 3 - SMOOTH="));
}

// A pasted curly quote or an emoji is saved and run as '?': the editor says
// so where it is, and a Latin-1 letter is left alone.
void ScriptEditingTest::charactersBeyondOneByteAreMarked() {
    WindowHarness harness;
    harness.editor()->selectAll();
    harness.editor()->insertPlainText(QStringLiteral("DESCRIPTION=Caf\u00e9\u2019s\nAUTHOR=Me \U0001F600 again"));
    QCOMPARE(harness.script(), std::string("DESCRIPTION=Caf\xe9?s\r\nAUTHOR=Me ?? again"));
    QStringList listed;
    const auto* problems = harness.control<QListWidget>("problemList");
    for (int k = 0; k < problems->count(); ++k) listed << problems->item(k)->text();
    // Columns count from 1: "DESCRIPTION=Caf" is 15 characters, é is 16 and the quote 17.
    // "AUTHOR=Me " is 10, so the emoji is at 11.
    QCOMPARE(listed, (QStringList{
                         QStringLiteral("Line 1, column 17: warning: U+2019 is not a single-byte character: it is "
                                        "saved and run as ?"),
                         QStringLiteral("Line 2, column 11: warning: U+1F600 is not a single-byte character: it is "
                                        "saved and run as ??"),
                     }));
    // One underline for each of the two warnings; é gets none.
    QCOMPARE(underlines(harness.editor()).size(), 2);
}

void ScriptEditingTest::checkerMarksFollowTyping() {
    WindowHarness harness;
    harness.typeScript(QStringLiteral("PLAYERS=2\nWILDIES=2,0,0,127"));
    ScriptEditor* editor = harness.editor();
    QVERIFY(std::any_of(editor->diagnostics().begin(), editor->diagnostics().end(), [](const script::Diagnostic& d) {
        return d.line == 2 && d.severity == script::Severity::Error;
    }));
    QVERIFY(!underlines(editor).isEmpty());
    QVERIFY(harness.control<QListWidget>("problemList")->count() > 0);

    // The message shows on hover over the marked place: where yMax belongs.
    const script::Diagnostic missing = *std::find_if(editor->diagnostics().begin(), editor->diagnostics().end(),
                                                     [](const script::Diagnostic& d) { return d.line == 2; });
    QTextCursor at(editor->document()->findBlockByNumber(1));
    // The diagnostic's column counts from 1, so column - 2 is one character before its own offset,
    // clamped at the line's start. The 2-pixel shift puts the point off the character boundary.
    at.setPosition(at.block().position() + std::max(missing.column - 2, 0));
    const QPoint place = editor->cursorRect(at).center() + QPoint(2, 0);
    // The ToolTip help event is what Qt sends the viewport when the pointer rests there, so the
    // editor's tooltip handling runs as in real use.
    QHelpEvent hover(QEvent::ToolTip, place, editor->viewport()->mapToGlobal(place));
    QApplication::sendEvent(editor->viewport(), &hover);
    // QTRY polls while running the event loop, because the tooltip may appear only after further
    // events.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QString::fromStdString(missing.message)), qPrintable(QToolTip::text()));

    // The gutter says the same for the whole line.
    auto* gutter = editor->findChild<QWidget*>(QStringLiteral("lineNumberGutter"));
    QVERIFY(gutter);
    // x = 4 falls inside the gutter, on the same line as the mark.
    const QPoint inGutter(4, place.y());
    QHelpEvent gutterHover(QEvent::ToolTip, inGutter, gutter->mapToGlobal(inGutter));
    QApplication::sendEvent(gutter, &gutterHover);
    QTRY_VERIFY(QToolTip::text().contains(QStringLiteral("yMax")));

    // The keys go to the cursor after the typed script, so ",127" gives WILDIES its fifth value.
    QTest::keyClicks(editor, QStringLiteral(",127"));
    QVERIFY(std::none_of(editor->diagnostics().begin(), editor->diagnostics().end(),
                         [](const script::Diagnostic& d) { return d.severity == script::Severity::Error; }));
    // Warnings may remain, but each remaining diagnostic must still have exactly one underline.
    QVERIFY(underlines(editor).size() == static_cast<qsizetype>(editor->diagnostics().size()));
}

void ScriptEditingTest::highlighting_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("kind");
    // Position 0 and position 4 of the same keyword get different formats, "letters" and
    // "keyword".
    QTest::newRow("letters") << "ISLAND=1,RND(2-3),5" << 0 << "letters";
    QTest::newRow("rest of the keyword") << "ISLAND=1,RND(2-3),5" << 4 << "keyword";
    QTest::newRow("plain value") << "ISLAND=1,RND(2-3),5" << 7 << "number";
    // Position 9 is the 'R' of RND, and 13 and 15 are its two bounds.
    QTest::newRow("RND") << "ISLAND=1,RND(2-3),5" << 9 << "range";
    QTest::newRow("low bound") << "ISLAND=1,RND(2-3),5" << 13 << "number";
    QTest::newRow("high bound") << "ISLAND=1,RND(2-3),5" << 15 << "number";
    // Position 2 is the 'i' after two blanks. The command is recognised with blanks and lower
    // case, and the value at 12 is still a number.
    QTest::newRow("blanks and case as the run reads them") << "  is land = 4" << 2 << "letters";
    QTest::newRow("value after blanks") << "  is land = 4" << 12 << "number";
    // The value column is fixed: "ISLANDS=" leaves its "=" in the value.
    QTest::newRow("value column, not the equals sign") << "ISLANDS=1" << 7 << "number";
    QTest::newRow("comment") << "  // ISLAND=1" << 6 << "comment";
    QTest::newRow("no such command") << "ILSAND=1" << 0 << "unknown";
    // Position 8 is the '2' of "2.1". This command's value is text, not a number.
    QTest::newRow("text value") << "VERSION=2.1" << 8 << "text";
    QTest::newRow("author counts columns as written") << "AUTHOR=Me" << 7 << "text";
    // Position 9 is inside a five-digit value that is still coloured as a number.
    QTest::newRow("whole number") << "SPIRIT=70000" << 9 << "number";
}

void ScriptEditingTest::highlighting() {
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, kind);
    WindowHarness harness;
    harness.editor()->setPlainText(line);
    // These are the formats the highlighter applies, so the expected values come from one place.
    const ScriptHighlighter::Formats& formats = ScriptHighlighter::formats();
    const QMap<QString, QTextCharFormat> expected{
        {"letters", formats.letters}, {"keyword", formats.keyword}, {"number", formats.number},
        {"range", formats.range},     {"text", formats.text},       {"comment", formats.comment},
        {"unknown", formats.unknown},
    };
    const QTextCharFormat seen = formatAt(harness.editor()->document()->firstBlock(), position);
    // Only colour and weight are compared, not the whole format.
    QCOMPARE(seen.foreground().color(), expected[kind].foreground().color());
    QCOMPARE(seen.fontWeight(), expected[kind].fontWeight());
}

void ScriptEditingTest::saveScriptWritesCrLfWhole() {
    WindowHarness harness;
    // Written with LF line ends; saving must turn them into CRLF.
    const QString path = harness.writeFile(QStringLiteral("island.TXT"), "// an island\nPLAYERS=2\nISLAND=1");
    harness.click("openScriptButton", path);
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'island.TXT'"));
    harness.editor()->moveCursor(QTextCursor::End);
    // Typed at the end of "ISLAND=1", so the last line is extended and a new line is added.
    WindowHarness::type(harness.editor(), QStringLiteral(",0,30,200,10,10,60,60\nSMOOTH=1"));
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'island.TXT' *"));

    // Ctrl+Shift+S saves to the open file without a dialog.
    QTest::keyClick(&harness.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The whole text is written with CRLF between lines and none added at the end.
    QCOMPARE(WindowHarness::readFile(path),
             QByteArray("// an island\r\nPLAYERS=2\r\nISLAND=1,0,30,200,10,10,60,60\r\nSMOOTH=1"));
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'island.TXT'"));
    // The one request is the Open dialog from click(). Saving added none.
    QVERIFY(harness.dialogs.requests.size() == 1);  // Save Script asked for no name
    QVERIFY(harness.alerts.messages.isEmpty());
}

// The built-in script has no file: Save Script asks for one.
void ScriptEditingTest::saveScriptAsNamesTheNewFile() {
    WindowHarness harness;
    const QString path = harness.path(QStringLiteral("mine.TXT"));
    // The queued answer is taken by the next dialog, here the one asking for a name.
    harness.dialogs.answers.push_back(path);
    harness.action("saveScriptAction")->trigger();
    QCOMPARE(harness.dialogs.requests.back().kind, QStringLiteral("save"));
    QCOMPARE(harness.dialogs.requests.back().title, QStringLiteral("Save Script"));
    QCOMPARE(harness.dialogs.requests.back().filter, QStringLiteral("Random Map Scripts (*.TXT);;All files (*)"));
    QCOMPARE(WindowHarness::readFile(path), bytesOf(defaultScript()));
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'mine.TXT'"));

    const QString other = harness.path(QStringLiteral("copy.TXT"));
    harness.dialogs.answers.push_back(other);
    harness.action("saveScriptAsAction")->trigger();
    // Save As starts at the file the script now belongs to.
    QCOMPARE(harness.dialogs.requests.back().startAt, path);
    QCOMPARE(WindowHarness::readFile(other), bytesOf(defaultScript()));
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QStringLiteral("Script - 'copy.TXT'"));
}

void ScriptEditingTest::unsavedEditsAreAskedAbout_data() {
    QTest::addColumn<QString>("by");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    // The answers go in as ints so they fit a plain int column.
    const int save = static_cast<int>(Alerts::UnsavedEdits::Save);
    const int discard = static_cast<int>(Alerts::UnsavedEdits::Discard);
    const int cancel = static_cast<int>(Alerts::UnsavedEdits::Cancel);
    // Three ways of leaving the script times three answers gives nine rows.
    for (const QString& by :
         {QStringLiteral("opening another"), QStringLiteral("new script"), QStringLiteral("closing")}) {
        QTest::addRow("%s, Save", qPrintable(by)) << by << save << true << true;
        QTest::addRow("%s, Discard", qPrintable(by)) << by << discard << true << false;
        QTest::addRow("%s, Cancel", qPrintable(by)) << by << cancel << false << false;
    }
}

void ScriptEditingTest::unsavedEditsAreAskedAbout() {
    QFETCH(QString, by);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    WindowHarness harness;
    const QString path = harness.writeFile(QStringLiteral("first.TXT"), "PLAYERS=2\r\n");
    const QString other = harness.writeFile(QStringLiteral("second.TXT"), "PLAYERS=3\r\n");
    harness.click("openScriptButton", path);
    harness.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(harness.editor(), QStringLiteral("STATS=ON"));
    // Queued before the action, so the unsaved-edits question gets this answer.
    harness.alerts.unsavedAnswers.push_back(static_cast<Alerts::UnsavedEdits>(answer));

    const std::string edited("PLAYERS=2\r\nSTATS=ON");
    if (by == QStringLiteral("closing")) {
        // close() returns false on Cancel, and the window stays visible.
        QCOMPARE(harness.window.close(), goesOn);
        QCOMPARE(harness.window.isVisible(), !goesOn);
    } else if (by == QStringLiteral("new script")) {
        harness.action("newScriptAction")->trigger();
        // Discard also goes on, dropping the edit. Only Cancel keeps the edited text.
        QCOMPARE(harness.script(), goesOn ? defaultScript() : edited);
    } else {
        harness.click("openScriptButton", other);
        QCOMPARE(harness.script(), goesOn ? std::string("PLAYERS=3\r\n") : edited);
    }
    // Exactly one question in every row, Cancel included, naming the file that was open.
    QCOMPARE(harness.alerts.questions,
             QStringList{QStringLiteral("The script 'first.TXT' has unsaved edits.\nSave them first?")});
    // Save writes the edited text, with no CRLF after STATS=ON. Otherwise the file keeps its
    // original bytes.
    QCOMPARE(WindowHarness::readFile(path), saved ? QByteArray("PLAYERS=2\r\nSTATS=ON") : QByteArray("PLAYERS=2\r\n"));
}

// After New Script the file that was open is neither reloaded nor written.
void ScriptEditingTest::newScriptBelongsToNoFile() {
    WindowHarness harness;
    const QString path = harness.writeFile(QStringLiteral("old.TXT"), "PLAYERS=2\r\n");
    harness.click("openScriptButton", path);
    harness.editor()->setFocus();
    // Ctrl+N in the editor acts as New Script.
    QTest::keySequence(harness.editor(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(harness.script(), defaultScript());
    QVERIFY(!harness.editor()->document()->isModified());
    QCOMPARE(harness.control<QLineEdit>("scriptNameBox")->text(), QString());

    harness.writeFile(QStringLiteral("old.TXT"), "PLAYERS=4\r\n");
    // Half a second gives a file watcher time to act. The script must not change.
    QTest::qWait(500);
    QCOMPARE(harness.script(), defaultScript());

    const QString saved = harness.path(QStringLiteral("new.TXT"));
    harness.dialogs.answers.push_back(saved);
    harness.action("saveScriptAction")->trigger();
    QCOMPARE(harness.dialogs.requests.back().kind, QStringLiteral("save"));
    QCOMPARE(WindowHarness::readFile(saved), bytesOf(defaultScript()));
    // The new script went to new.TXT, and old.TXT keeps what was written to it outside.
    QCOMPARE(WindowHarness::readFile(path), QByteArray("PLAYERS=4\r\n"));
}

void ScriptEditingTest::savingACutScriptAsksFirst() {
    WindowHarness harness;
    // A NUL byte in the middle: only the part before it reaches the editor.
    const QByteArray file = QByteArray("PLAYERS=2\r\n") + QByteArray(1, '\0') + QByteArray("rest of the file");
    const QString path = harness.writeFile(QStringLiteral("cut.TXT"), file);
    harness.click("openScriptButton", path);
    // The first save asks whether to write the shortened text. With no yes answer queued, the file
    // is left alone.
    harness.action("saveScriptAction")->trigger();
    QCOMPARE(harness.alerts.questions.size(), 1);
    QCOMPARE(WindowHarness::readFile(path), file);  // No: left alone
    harness.alerts.confirmAnswers.push_back(true);
    harness.action("saveScriptAction")->trigger();
    // With yes, the text is written, and the bytes from the NUL on are lost.
    QCOMPARE(WindowHarness::readFile(path), QByteArray("PLAYERS=2\r\n"));
}

// Replaced by renaming (as most editors save) and rewritten in place: both
// reach the editor while it has no edits of its own, and neither after.
void ScriptEditingTest::reloadsWhenTheFileChanges() {
    WindowHarness harness;
    const QString path = harness.writeFile(QStringLiteral("live.TXT"), "PLAYERS=1\r\n");
    harness.click("openScriptButton", path);
    harness.editor()->goToLine(1, 4);

    const QString replacement = harness.writeFile(QStringLiteral("live.new"), "PLAYERS=2\nSTATS=ON\n");
    // Removing and renaming gives the path a new file, as editors that save by renaming do.
    QVERIFY(QFile::remove(path) && QFile::rename(replacement, path));
    // QTRY waits for the watcher. The file's LF line ends become CRLF in the editor.
    QTRY_COMPARE(harness.script(), std::string("PLAYERS=2\r\nSTATS=ON\r\n"));
    QVERIFY(!harness.editor()->document()->isModified());
    QCOMPARE(harness.editor()->cursorLine(), 1);

    // Rewritten in place this time; the same path must still be watched after the rename.
    harness.writeFile(QStringLiteral("live.TXT"), "PLAYERS=4\r\n");
    QTRY_COMPARE(harness.script(), std::string("PLAYERS=4\r\n"));

    // A reload is an edit like any other: Ctrl+Z brings back what was there.
    harness.editor()->setFocus();
    // The undo brings back text that differs from the file, so the document counts as modified.
    // Redo returns to the file's text and clears that.
    QTest::keySequence(harness.editor(), QKeySequence::Undo);
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\nSTATS=ON\r\n"));
    QVERIFY(harness.editor()->document()->isModified());
    QTest::keySequence(harness.editor(), QKeySequence::Redo);
    QCOMPARE(harness.script(), std::string("PLAYERS=4\r\n"));
    QVERIFY(!harness.editor()->document()->isModified());

    // A real edit of the user's own; from here on, changes to the file must not replace it.
    QTest::keyClicks(harness.editor(), QStringLiteral("// mine"));
    const std::string edited = harness.script();
    harness.writeFile(QStringLiteral("live.TXT"), "PLAYERS=3\r\n");
    // Half a second for the watcher, then the edited text must be unchanged.
    QTest::qWait(500);
    QCOMPARE(harness.script(), edited);
}

// As in a code editor: the file's name, and a mark while it has unsaved edits.
void ScriptEditingTest::titleNamesTheScriptAndItsEdits() {
    WindowHarness harness;
    // With no script file open, the title is only the program name.
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("Random Map Generator"));
    const QString path = harness.writeFile(QStringLiteral("duel.TXT"), "PLAYERS=2\r\n");
    harness.click("openScriptButton", path);
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("duel.TXT \u2014 Random Map Generator"));
    harness.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(harness.editor(), QStringLiteral("STATS=ON"));
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("duel.TXT* \u2014 Random Map Generator"));
    // Saving with Ctrl+Shift+S clears the mark and puts the full path in the status bar.
    QTest::keyClick(&harness.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(harness.window.windowTitle(), QStringLiteral("duel.TXT \u2014 Random Map Generator"));
    QCOMPARE(harness.statusMessage(), QStringLiteral("Script saved: ") + path);
}

// QTEST_MAIN gives the widgets the application object they need.
QTEST_MAIN(ScriptEditingTest)
#include "ScriptEditingTest.moc"
