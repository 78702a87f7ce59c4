/*
 * A plain-text editor over a document it does not own, with a separate gutter widget that the
 * editor paints and answers tooltips for. The state has three parts: diagnostics_, failedLine_ and
 * runningLine_. Each setter stores its part, rebuilds the extra selections (line backgrounds and
 * wavy underlines) and repaints the gutter. Hover in the viewport, the gutter's dots and tips, and
 * the quick fixes all read that same state. underlined() is the one place that turns a finding
 * into a span, so underline, hover and fix lookup agree. Key presses reach the completer before
 * and after the base class handles them.
 */
#include "ScriptEditor.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <QUrl>

#include "CommandCompleter.h"
#include "ScriptHighlighter.h"
#include "script/ParameterHelp.h"

namespace {

// The numbers start at this x; the run arrow (x 1 to 10) and the finding dot (x 2, at most 8 wide)
// are drawn inside it.
constexpr int MarkWidth = 12;  // room for a finding's mark left of the numbers

// Note falls through the switch to blue, as would any Severity value the switch does not name.
QColor severityColour(script::Severity severity) {
    switch (severity) {
        case script::Severity::Error:
            return QColor(210, 0, 0);
        case script::Severity::Warning:
            return QColor(230, 140, 0);
        case script::Severity::Note:
            break;
    }
    return QColor(40, 110, 220);
}

// Gives "severity: message", shared by the gutter tip and the text hover so both read alike.
QString describeFinding(const script::Diagnostic& diagnostic) {
    return QString::fromLatin1(script::severityName(diagnostic.severity)) + QStringLiteral(": ") +
           QString::fromLatin1(script::describe(diagnostic));
}

// Only local file URLs count, so a drop of web links yields an empty list and is handled as
// ordinary text.
QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

}  // namespace

// Paints itself through the editor, which knows where each line sits.
class LineNumberGutter : public QWidget {
public:
    // The gutter is a child of the editor; resizeEvent places it over the left viewport margin
    // that updateGutterWidth reserves.
    explicit LineNumberGutter(ScriptEditor* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("lineNumberGutter"));
    }
    // The height is 0 because resizeEvent sets the real geometry.
    QSize sizeHint() const override { return {editor_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }
    // Tooltips are handled here because the gutter is its own widget. Returning true keeps the
    // base class from acting on them, and an empty tip hides any tip already shown.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = editor_->gutterToolTip(help->pos().y());
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
        return QWidget::event(event);
    }

private:
    ScriptEditor* editor_;
};

ScriptEditor::ScriptEditor(QTextDocument* document, QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new LineNumberGutter(this)) {
    // The editor shows the caller's document; the highlighter attaches to that document, so every
    // view of it is coloured.
    setDocument(document);
    new ScriptHighlighter(document);  // a child of the document, which colours itself from now on
    completer_ = new CommandCompleter(this);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(13);
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on, as in every other control; a tab typed into a script is
    // what the checker then reports, so it takes Ctrl+Tab.
    setTabChangesFocus(true);
    // More lines can need another digit, and so a wider gutter.
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEditor::updateGutterWidth);
    // Keeps the gutter scrolled and repainted in step with the text area.
    connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEditor::updateGutter);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ScriptEditor::showParameterHint);
    // An edit leaves the failed run behind: its mark would point at a line that may have moved.
    connect(document, &QTextDocument::contentsChanged, this, [this] {
        if (failedLine_ != 0) markFailedLine(0);
    });
    // Reserves the margin before any block count change arrives.
    updateGutterWidth();
}

ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::setDiagnostics(std::vector<script::Diagnostic> diagnostics) {
    diagnostics_ = std::move(diagnostics);
    refreshSelections();
    gutter_->update();
}

// Where a finding's underline goes in its line: the characters it concerns,
// or for one of no length (something missing) the character where it belongs.
std::pair<int, int> ScriptEditor::underlined(const script::Diagnostic& diagnostic) const {
    // diagnostic.line is 1-based. A line past the end, or 0, gives {0, 0}; refreshSelections skips
    // that, and diagnosticsAt never matches it.
    const QTextBlock block = document()->findBlockByNumber(diagnostic.line - 1);
    if (!block.isValid()) return {0, 0};
    // length() counts the block separator, so subtracting one gives the text length.
    const int lineLength = block.length() - 1;
    int start = std::clamp(diagnostic.column - 1, 0, lineLength);
    int length = diagnostic.length;
    // Example on the line "abc" (length 3): column 4 with length 0 gives start 3, which is moved
    // back to 2 with length 1, so 'c' is underlined. On an empty line, start is 0 and min(1, 0)
    // yields length 0, so there is no underline.
    if (length <= 0) {
        if (start == lineLength && start > 0) --start;
        length = 1;
    }
    // Cuts the length at the line's end: column 2 with length 5 on "abc" gives {1, 2}.
    return {start, std::max(0, std::min(length, lineLength - start))};
}

std::vector<script::Diagnostic> ScriptEditor::diagnosticsAt(int line, int column) const {
    std::vector<script::Diagnostic> found;
    for (const script::Diagnostic& diagnostic : diagnostics_) {
        if (diagnostic.line != line) continue;
        const auto [start, length] = underlined(diagnostic);
        // The test is half-open over the 0-based span, so a zero-length span never matches.
        if (column - 1 >= start && column - 1 < start + length) found.push_back(diagnostic);
    }
    return found;
}

void ScriptEditor::markFailedLine(int line, bool moveCursor) {
    // Clamping to blockCount lets one past the last line mark the last line; negative values clear
    // the mark, as 0 does.
    failedLine_ = std::clamp(line, 0, document()->blockCount());
    if (failedLine_ > 0 && moveCursor) goToLine(failedLine_);
    refreshSelections();
    gutter_->update();
}

void ScriptEditor::markRunningLine(int line) {
    // A run reporting the same line again costs no rebuild or repaint.
    if (line == runningLine_) return;
    runningLine_ = std::clamp(line, 0, document()->blockCount());
    refreshSelections();
    gutter_->update();
}

void ScriptEditor::goToLine(int line, int column) {
    // The line is clamped to 1..blockCount. The column may reach block.length() - 1, the end of
    // the text, which places the cursor after the last character.
    const QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, document()->blockCount()) - 1);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
    setTextCursor(cursor);
    ensureCursorVisible();
}

int ScriptEditor::gutterWidth() const {
    const int digits = static_cast<int>(QString::number(std::max(1, document()->blockCount())).size());
    // MarkWidth plus 6 pixels of padding, plus at least three digit widths: 50 lines still get
    // three, and 1000 lines get four.
    return MarkWidth + 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void ScriptEditor::updateGutterWidth() { setViewportMargins(gutterWidth(), 0, 0, 0); }

// A nonzero dy means the text scrolled, so the gutter's pixels are moved by the same amount.
// Otherwise only the requested strip is repainted. A request covering the whole viewport also
// rechecks the width.
void ScriptEditor::updateGutter(const QRect& rect, int dy) {
    if (dy != 0)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    if (rect.contains(viewport()->rect())) updateGutterWidth();
}

void ScriptEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // The base class resizes first; the gutter then fills the left of the contents rect at full
    // height.
    gutter_->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void ScriptEditor::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // Converts the first visible block's top to viewport coordinates, which the gutter shares.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int height = fontMetrics().height();
    // Walks the blocks until one starts below the area being painted.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int line = block.blockNumber() + 1;
        // Blocks above the area being painted are skipped, but their height still advances top.
        if (block.isVisible() && top + height >= event->rect().top()) {
            painter.setPen(line == failedLine_ ? QColor(190, 0, 0) : QColor(130, 130, 130));
            painter.drawText(MarkWidth, top, gutter_->width() - MarkWidth - 4, height, Qt::AlignRight,
                             QString::number(line));
            painter.setRenderHint(QPainter::Antialiasing);
            // The run arrow takes the place of the finding dot on its line.
            if (line == runningLine_) {
                // An arrow at the line being carried out.
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(30, 110, 200));
                const int middle = top + height / 2;
                painter.drawPolygon(QPolygon({QPoint(1, middle - 5), QPoint(10, middle), QPoint(1, middle + 5)}));
            } else {
                // The gravest finding of the line, as a dot.
                const script::Diagnostic* gravest = nullptr;
                // Keeps the finding whose severity compares lowest, so the order of
                // script::Severity's values decides which finding is gravest.
                for (const script::Diagnostic& diagnostic : diagnostics_)
                    if (diagnostic.line == line && (!gravest || diagnostic.severity < gravest->severity))
                        gravest = &diagnostic;
                if (gravest) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(severityColour(gravest->severity));
                    const int size = std::min(8, height - 4);
                    painter.drawEllipse(QRect(2, top + (height - size) / 2, size, size));
                }
            }
        }
        block = block.next();
        // block has already advanced, so the height added is that of the block just drawn.
        top += qRound(blockBoundingRect(block.previous()).height());
    }
}

QString ScriptEditor::gutterToolTip(int y) const {
    // Only y matters here: x 0 finds the line under the pointer. The tip then lists the run notes
    // first, followed by every finding on that line, whatever its column.
    const QTextBlock block = cursorForPosition(QPoint(0, y)).block();
    const int line = block.blockNumber() + 1;
    QStringList lines;
    if (line == runningLine_) lines << QStringLiteral("The run is carrying out this line");
    if (line == failedLine_) lines << QStringLiteral("The last run failed on this line");
    for (const script::Diagnostic& diagnostic : diagnostics_)
        if (diagnostic.line == line) lines << describeFinding(diagnostic);
    return lines.join(QLatin1Char('\n'));
}

// The findings under the pointer, then what the value there stands for.
QString ScriptEditor::describeAt(int line, int column) const {
    QStringList lines;
    for (const script::Diagnostic& diagnostic : diagnosticsAt(line, column)) lines << describeFinding(diagnostic);
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    // The line goes to the parser as Latin-1 bytes, with a 0-based column.
    if (const auto value = script::valueAt(block.text().toLatin1().toStdString(), column - 1))
        lines << QString::fromStdString(script::describe(*value));
    return lines.join(QLatin1Char('\n'));
}

// Hover events of the text arrive at the viewport.
bool ScriptEditor::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QTextCursor at = cursorForPosition(help->pos());
        // The character under the pointer: the cursor lands on its nearer edge.
        const QRect place = cursorRect(at);
        // The pointer can be in the right half of the character at index 4: the cursor lands at 5
        // with its rect to the right of the pointer, giving 5 + 0 = 5. In the left half, the
        // cursor lands at 4 with the pointer right of its rect, giving 4 + 1 = 5. Either way the
        // result is the 1-based column of index 4. A pointer before the first edge gives 0, which
        // max() raises to 1.
        const int column = at.positionInBlock() + (help->pos().x() < place.left() ? 0 : 1);
        const QString tip = describeAt(at.blockNumber() + 1, std::max(1, column));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

// Ctrl+Tab would move the focus between windows' parts; here it types the tab.
bool ScriptEditor::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+Tab is passed on. The key is caught
        // here, before the base class's event() handles it.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ScriptEditor::keyPressEvent(QKeyEvent* event) {
    // A key the completer takes never reaches the text. Otherwise the completer sees the key only
    // after it has been inserted, so it follows the new text.
    if (completer_->takesKey(event)) return;
    QPlainTextEdit::keyPressEvent(event);
    completer_->followTyping(event);
}

void ScriptEditor::contextMenuEvent(QContextMenuEvent* event) {
    // exec() blocks, and the unique_ptr deletes the menu once it returns.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    addQuickFixes(*menu);
    menu->exec(event->globalPos());
}

// A file dropped on the editor is opened, as on the rest of the window,
// instead of having its name pasted into the script.
bool ScriptEditor::canInsertFromMimeData(const QMimeData* source) const {
    // Accepting a file drag here is what lets the drop reach insertFromMimeData.
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void ScriptEditor::insertFromMimeData(const QMimeData* source) {
    const QStringList files = localFiles(source);
    // Any local file turns the whole drop into an open request; other data is inserted as usual.
    if (files.isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
    else
        emit filesDropped(files);
}

// setExtraSelections replaces the whole list, so each call rebuilds every mark: the running line,
// then the failed line, then one underline per finding with a nonzero span.
void ScriptEditor::refreshSelections() {
    QList<QTextEdit::ExtraSelection> selections;
    const auto wholeLine = [this](int line, const QColor& colour) {
        QTextEdit::ExtraSelection marked;
        marked.format.setBackground(colour);
        // Full width colours the whole row of the viewport, not just the line's characters.
        marked.format.setProperty(QTextFormat::FullWidthSelection, true);
        marked.cursor = QTextCursor(document()->findBlockByNumber(line - 1));
        return marked;
    };
    if (runningLine_ > 0) selections << wholeLine(runningLine_, QColor(215, 232, 255));
    if (failedLine_ > 0) selections << wholeLine(failedLine_, QColor(255, 220, 220));
    for (const script::Diagnostic& diagnostic : diagnostics_) {
        const auto [start, length] = underlined(diagnostic);
        if (length == 0) continue;
        const QTextBlock block = document()->findBlockByNumber(diagnostic.line - 1);
        QTextEdit::ExtraSelection mark;
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(severityColour(diagnostic.severity));
        mark.cursor = QTextCursor(block);
        mark.cursor.setPosition(block.position() + start);
        mark.cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
        selections << mark;
    }
    setExtraSelections(selections);
}
