#pragma once

// The script editor: line numbers in a gutter, the interpreter's reading in
// colour, the checker's findings as marks in the gutter and wavy underlines
// with their message on hover, and the line a run failed on.

#include <QPlainTextEdit>
#include <string>
#include <utility>
#include <vector>

#include "script/ScriptChecker.h"

class ScriptHighlighter;

class ScriptEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScriptEditor(QWidget* parent);
    ~ScriptEditor() override;

    // The text as the generator takes it: one byte per character (a character
    // beyond the single-byte code page becomes '?') and CR LF line ends.
    std::string script() const;
    // Shows `bytes` as one character per byte; any line end ends a line.
    // A new document: the undo history starts again.
    void setScript(const std::string& bytes);
    // The same, as one edit that Ctrl+Z takes back.
    void replaceScript(const std::string& bytes);

    void setDiagnostics(std::vector<script::Diagnostic> diagnostics);
    const std::vector<script::Diagnostic>& diagnostics() const { return diagnostics_; }
    // The findings whose underline on `line` (1-based) covers `column` (1-based).
    std::vector<script::Diagnostic> diagnosticsAt(int line, int column) const;

    // Marks the line a run failed on (1-based; one past the end marks the
    // last) and, with `moveCursor`, puts the cursor at its start. 0 clears
    // the mark.
    void markFailedLine(int line, bool moveCursor = true);
    int failedLine() const { return failedLine_; }

    // 1-based line of the cursor, as the run counts lines.
    int cursorLine() const { return textCursor().blockNumber() + 1; }
    void goToLine(int line, int column = 1);

    int gutterWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class LineNumberGutter;
    void paintGutter(QPaintEvent* event);
    QString gutterToolTip(int y) const;
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void refreshSelections();
    QString describeAt(int line, int column) const;
    std::pair<int, int> underlined(const script::Diagnostic& diagnostic) const;  // start, length in the line

    QWidget* gutter_;
    ScriptHighlighter* highlighter_;
    std::vector<script::Diagnostic> diagnostics_;
    int failedLine_ = 0;
};
