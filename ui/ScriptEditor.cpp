#include "ScriptEditor.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "ScriptHighlighter.h"
#include "files/LevelFiles.h"

namespace {

constexpr int MarkWidth = 12;  // room for a finding's mark left of the numbers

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

QString describeFinding(const script::Diagnostic& diagnostic) {
    return QString::fromLatin1(script::severityName(diagnostic.severity)) + QStringLiteral(": ") +
           QString::fromLatin1(script::describe(diagnostic));
}

}  // namespace

// Paints itself through the editor, which knows where each line sits.
class LineNumberGutter : public QWidget {
public:
    explicit LineNumberGutter(ScriptEditor* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("lineNumberGutter"));
    }
    QSize sizeHint() const override { return {editor_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }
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

ScriptEditor::ScriptEditor(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new LineNumberGutter(this)), highlighter_(new ScriptHighlighter(document())) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(13);
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEditor::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEditor::updateGutter);
    // An edit leaves the failed run behind: its mark would point at a line that may have moved.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (failedLine_ != 0) markFailedLine(0);
    });
    updateGutterWidth();
}

ScriptEditor::~ScriptEditor() = default;

std::string ScriptEditor::script() const {
    QString text = document()->toRawText();  // keeps no-break spaces, which toPlainText turns into blanks
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return files::withScriptLineEnds(text.toLatin1().toStdString());
}

void ScriptEditor::setScript(const std::string& bytes) {
    setPlainText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void ScriptEditor::replaceScript(const std::string& bytes) {
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    everything.insertText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void ScriptEditor::setDiagnostics(std::vector<script::Diagnostic> diagnostics) {
    diagnostics_ = std::move(diagnostics);
    refreshSelections();
    gutter_->update();
}

// Where a finding's underline goes in its line: the characters it concerns,
// or for one of no length (something missing) the character where it belongs.
std::pair<int, int> ScriptEditor::underlined(const script::Diagnostic& diagnostic) const {
    const QTextBlock block = document()->findBlockByNumber(diagnostic.line - 1);
    if (!block.isValid()) return {0, 0};
    const int lineLength = block.length() - 1;
    int start = std::clamp(diagnostic.column - 1, 0, lineLength);
    int length = diagnostic.length;
    if (length <= 0) {
        if (start == lineLength && start > 0) --start;
        length = 1;
    }
    return {start, std::max(0, std::min(length, lineLength - start))};
}

std::vector<script::Diagnostic> ScriptEditor::diagnosticsAt(int line, int column) const {
    std::vector<script::Diagnostic> found;
    for (const script::Diagnostic& diagnostic : diagnostics_) {
        if (diagnostic.line != line) continue;
        const auto [start, length] = underlined(diagnostic);
        if (column - 1 >= start && column - 1 < start + length) found.push_back(diagnostic);
    }
    return found;
}

void ScriptEditor::markFailedLine(int line, bool moveCursor) {
    failedLine_ = std::clamp(line, 0, document()->blockCount());
    if (failedLine_ > 0 && moveCursor) goToLine(failedLine_);
    refreshSelections();
    gutter_->update();
}

void ScriptEditor::goToLine(int line, int column) {
    const QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, document()->blockCount()) - 1);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
    setTextCursor(cursor);
    ensureCursorVisible();
}

int ScriptEditor::gutterWidth() const {
    const int digits = static_cast<int>(QString::number(std::max(1, document()->blockCount())).size());
    return MarkWidth + 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void ScriptEditor::updateGutterWidth() { setViewportMargins(gutterWidth(), 0, 0, 0); }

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
    gutter_->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void ScriptEditor::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int height = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        const int line = block.blockNumber() + 1;
        if (block.isVisible() && top + height >= event->rect().top()) {
            painter.setPen(line == failedLine_ ? QColor(190, 0, 0) : QColor(130, 130, 130));
            painter.drawText(MarkWidth, top, gutter_->width() - MarkWidth - 4, height, Qt::AlignRight,
                             QString::number(line));
            // The gravest finding of the line, as a dot.
            const script::Diagnostic* gravest = nullptr;
            for (const script::Diagnostic& diagnostic : diagnostics_)
                if (diagnostic.line == line && (!gravest || diagnostic.severity < gravest->severity))
                    gravest = &diagnostic;
            if (gravest) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(severityColour(gravest->severity));
                const int size = std::min(8, height - 4);
                painter.drawEllipse(QRect(2, top + (height - size) / 2, size, size));
            }
        }
        block = block.next();
        top += qRound(blockBoundingRect(block.previous()).height());
    }
}

QString ScriptEditor::gutterToolTip(int y) const {
    const QTextBlock block = cursorForPosition(QPoint(0, y)).block();
    const int line = block.blockNumber() + 1;
    QStringList lines;
    if (line == failedLine_) lines << QStringLiteral("The last run failed on this line");
    for (const script::Diagnostic& diagnostic : diagnostics_)
        if (diagnostic.line == line) lines << describeFinding(diagnostic);
    return lines.join(QLatin1Char('\n'));
}

QString ScriptEditor::describeAt(int line, int column) const {
    QStringList lines;
    for (const script::Diagnostic& diagnostic : diagnosticsAt(line, column)) lines << describeFinding(diagnostic);
    return lines.join(QLatin1Char('\n'));
}

// Hover events of the text arrive at the viewport.
bool ScriptEditor::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QTextCursor at = cursorForPosition(help->pos());
        const QString tip = describeAt(at.blockNumber() + 1, at.positionInBlock() + 1);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void ScriptEditor::refreshSelections() {
    QList<QTextEdit::ExtraSelection> selections;
    if (failedLine_ > 0) {
        QTextEdit::ExtraSelection failed;
        failed.format.setBackground(QColor(255, 220, 220));
        failed.format.setProperty(QTextFormat::FullWidthSelection, true);
        failed.cursor = QTextCursor(document()->findBlockByNumber(failedLine_ - 1));
        selections << failed;
    }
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
