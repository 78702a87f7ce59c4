#pragma once

// The script editor: line numbers in a gutter, the interpreter's reading in
// colour, the checker's findings as marks in the gutter and wavy underlines
// with their message on hover (and the parameter a value stands for), the
// line a run failed on and the line a run is on, quick fixes, completion of
// command keywords, and the keyboard of a code editor: Tab moves on to the
// next control (Ctrl+Tab types a tab), Ctrl+/ toggles comments.

#include <QPlainTextEdit>
#include <QStringList>
#include <utility>
#include <vector>

#include "script/QuickFixes.h"
#include "script/ScriptChecker.h"

class CommandCompleter;
class QMenu;
class QTextDocument;

class ScriptEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    // Shows and edits `document`, which stays its owner's.
    ScriptEditor(QTextDocument* document, QWidget* parent);
    ~ScriptEditor() override;

    void setDiagnostics(std::vector<script::Diagnostic> diagnostics);
    const std::vector<script::Diagnostic>& diagnostics() const { return diagnostics_; }
    // The findings whose underline on `line` (1-based) covers `column` (1-based).
    std::vector<script::Diagnostic> diagnosticsAt(int line, int column) const;

    // Marks the line a run failed on (1-based; one past the end marks the
    // last) and, with `moveCursor`, puts the cursor at its start. 0 clears
    // the mark.
    void markFailedLine(int line, bool moveCursor = true);
    int failedLine() const { return failedLine_; }
    // Marks the line a run is carrying out; 0 clears the mark.
    void markRunningLine(int line);
    int runningLine() const { return runningLine_; }

    // 1-based line of the cursor, as the run counts lines.
    int cursorLine() const { return textCursor().blockNumber() + 1; }
    void goToLine(int line, int column = 1);

    // Moves to the next (or previous) finding after the cursor, round the end
    // of the script; false when there is none.
    bool goToFinding(bool forward);
    // Puts "// " before each line of the selection, or takes it away when
    // every line already is a comment: one edit for Ctrl+Z.
    void toggleComment();
    // The checker's repairs for the findings on the cursor's line, those that
    // cover the cursor first.
    std::vector<script::LineFix> quickFixesAtCursor() const;
    void applyQuickFix(const script::LineFix& fix);
    // A menu of quickFixesAtCursor() at the cursor; false when there is none.
    bool showQuickFixes();
    // The command keywords that complete the word before the cursor.
    void complete();

    int gutterWidth() const;

signals:
    // Local files dropped on the editor, to be opened rather than pasted.
    void filesDropped(const QStringList& paths);
    // What to show about the command of the cursor's line: its form, with
    // the parameter at the cursor in bold (rich text); empty for none.
    void parameterHintChanged(const QString& hint);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    friend class LineNumberGutter;
    void paintGutter(QPaintEvent* event);
    QString gutterToolTip(int y) const;
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void refreshSelections();
    QString describeAt(int line, int column) const;
    std::pair<int, int> underlined(const script::Diagnostic& diagnostic) const;  // start, length in the line
    void addQuickFixes(QMenu& menu);
    void showParameterHint();

    QWidget* gutter_;
    CommandCompleter* completer_;
    std::vector<script::Diagnostic> diagnostics_;
    int failedLine_ = 0;
    int runningLine_ = 0;
};
