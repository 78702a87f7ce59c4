/*
 * Stacks the script editor, a rich-text hint that the editor fills through its
 * parameterHintChanged signal, and two bars that start hidden: Find and Go to line. Opening either
 * bar hides the other, so at most one shows at a time. Find searches the editor from the cursor
 * and tries once more from the far end before it reports a miss. Go to line jumps when the spin
 * box's edit ends. Esc in either input box closes both bars through the event filter and gives the
 * focus back to the editor.
 */
#include "ScriptPanel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QVBoxLayout>

ScriptPanel::ScriptPanel(QTextDocument* document, QWidget* parent) : QWidget(parent), editor_(document, this) {
    editor_.setObjectName(QStringLiteral("scriptEditor"));
    parameterHint_.setObjectName(QStringLiteral("parameterHint"));
    parameterHint_.setTextFormat(Qt::RichText);
    parameterHint_.setWordWrap(true);
    parameterHint_.setContentsMargins(4, 1, 4, 1);
    parameterHint_.setToolTip(QStringLiteral("The parameters of the command on the cursor's line"));
    connect(&editor_, &ScriptEditor::parameterHintChanged, &parameterHint_, &QLabel::setText);

    findBar_.setObjectName(QStringLiteral("findBar"));
    findBox_.setObjectName(QStringLiteral("findBox"));
    findBox_.setPlaceholderText(QStringLiteral("Find in the script"));
    findPrevious_.setText(QStringLiteral("Previous"));
    findPrevious_.setToolTip(QStringLiteral("Find the previous place (Shift+F3, Shift+Enter)"));
    findNextButton_.setText(QStringLiteral("Next"));
    findNextButton_.setToolTip(QStringLiteral("Find the next place (F3, Enter)"));
    // Each layout is owned by the widget it is built on.
    auto* findRow = new QHBoxLayout(&findBar_);
    findRow->setContentsMargins(2, 2, 2, 2);
    auto* findLabel = new QLabel(QStringLiteral("Find:"), &findBar_);
    findLabel->setBuddy(&findBox_);
    findRow->addWidget(findLabel);
    findRow->addWidget(&findBox_, 1);
    findRow->addWidget(&findPrevious_);
    findRow->addWidget(&findNextButton_);
    findBar_.hide();
    connect(&findBox_, &QLineEdit::returnPressed, this,
            [this] { findNext(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(&findPrevious_, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(&findNextButton_, &QToolButton::clicked, this, [this] { findNext(false); });

    goToBar_.setObjectName(QStringLiteral("goToLineBar"));
    lineBox_.setObjectName(QStringLiteral("lineBox"));
    lineBox_.setKeyboardTracking(false);
    auto* goToRow = new QHBoxLayout(&goToBar_);
    goToRow->setContentsMargins(2, 2, 2, 2);
    auto* lineLabel = new QLabel(QStringLiteral("Go to line:"), &goToBar_);
    lineLabel->setBuddy(&lineBox_);
    goToRow->addWidget(lineLabel);
    goToRow->addWidget(&lineBox_);
    goToRow->addStretch();
    goToBar_.hide();
    connect(&lineBox_, &QSpinBox::editingFinished, this, [this] {
        // closeBars hides the bar before it moves the focus. The editingFinished that the lost
        // focus raises then returns here rather than jumping a second time; Esc closes the bar the
        // same way without a jump.
        if (!goToBar_.isVisible()) return;
        editor_.goToLine(lineBox_.value());
        closeBars();
    });

    // Both input boxes pass their keys through eventFilter, so Esc works in either.
    for (QWidget* box : {static_cast<QWidget*>(&findBox_), static_cast<QWidget*>(&lineBox_)})
        box->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(&editor_, 1);
    column->addWidget(&parameterHint_);
    column->addWidget(&findBar_);
    column->addWidget(&goToBar_);
}

void ScriptPanel::showFind() {
    goToBar_.hide();
    // A selection replaces the search text; without one, the last text stays.
    if (editor_.textCursor().hasSelection()) findBox_.setText(editor_.textCursor().selectedText());
    findBar_.show();
    findBox_.setFocus();
    findBox_.selectAll();
}

bool ScriptPanel::findNext(bool backward) {
    const QString text = findBox_.text();
    // Clicking Previous, Next or F3 with nothing to find opens the bar instead of searching.
    if (text.isEmpty()) {
        showFind();
        return false;
    }
    // An empty flag set searches forward.
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (editor_.find(text, flags)) return true;
    // Round the end of the script.
    const QTextCursor before = editor_.textCursor();
    // A forward search restarts from the start and a backward one from the end, one time only.
    editor_.moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    if (editor_.find(text, flags)) return true;
    // Puts the caret back where it was, so a failed search leaves the editor as it found it.
    editor_.setTextCursor(before);
    emit statusMessage(QStringLiteral("'%1' is not in the script").arg(text));
    return false;
}

void ScriptPanel::showGoToLine() {
    findBar_.hide();
    // One block is one line, so the box accepts line numbers from 1 to the block count.
    lineBox_.setRange(1, editor_.document()->blockCount());
    lineBox_.setValue(editor_.cursorLine());
    goToBar_.show();
    lineBox_.setFocus();
    lineBox_.selectAll();
}

void ScriptPanel::closeBars() {
    findBar_.hide();
    goToBar_.hide();
    editor_.setFocus();
}

bool ScriptPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only Esc is consumed; any other event goes on to the box as usual.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        closeBars();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
