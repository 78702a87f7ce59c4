// The editor's commands beyond typing: moving between findings, comments,
// quick fixes, completion and the parameter hint.

#include <QMenu>
#include <QTextBlock>

#include "CommandCompleter.h"
#include "ScriptEditor.h"
#include "ScriptText.h"

// Sorts the findings' (line, column) places and compares them with the cursor's 1-based place.
// Going forward, upper_bound skips a finding exactly at the cursor; going back, the place before
// lower_bound is the last one strictly before it. With places (2,1) and (5,3) and the cursor at
// (6,1), forward finds nothing after and wraps to (2,1).
bool ScriptEditor::goToFinding(bool forward) {
    if (diagnostics_.empty()) return false;
    const QTextCursor cursor = textCursor();
    const std::pair here{cursor.blockNumber() + 1, cursor.positionInBlock() + 1};
    const auto placeOf = [](const script::Diagnostic& diagnostic) {
        return std::pair{diagnostic.line, diagnostic.column};
    };
    std::vector<std::pair<int, int>> places;
    for (const script::Diagnostic& diagnostic : diagnostics_) places.push_back(placeOf(diagnostic));
    std::sort(places.begin(), places.end());
    std::pair<int, int> target = forward ? places.front() : places.back();  // round the end
    if (forward) {
        const auto next = std::upper_bound(places.begin(), places.end(), here);
        if (next != places.end()) target = *next;
    } else {
        const auto before = std::lower_bound(places.begin(), places.end(), here);
        if (before != places.begin()) target = *std::prev(before);
    }
    goToLine(target.first, target.second);
    return true;
}

void ScriptEditor::toggleComment() {
    QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // A selection that ends at a line's start does not take that line in.
    if (cursor.hasSelection() && last != first && cursor.selectionEnd() == last.position()) last = last.previous();
    bool allComments = true;
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        if (!block.text().trimmed().isEmpty() && !block.text().trimmed().startsWith(QStringLiteral("//")))
            allComments = false;

    QTextCursor edit(document());
    // One edit block, so a single Ctrl+Z undoes the change on every line.
    edit.beginEditBlock();
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        const QString text = block.text();
        if (allComments) {
            // Every non-blank line starts with "//" after its indentation, so the first match is
            // that marker. block.position() is read again for each line after the earlier lines
            // have shrunk.
            const qsizetype at = text.indexOf(QStringLiteral("//"));
            if (at < 0) continue;
            // One space after the marker goes too, undoing the "// " that is added below.
            const int length = text.mid(at + 2).startsWith(QLatin1Char(' ')) ? 3 : 2;
            edit.setPosition(block.position() + static_cast<int>(at));
            edit.setPosition(block.position() + static_cast<int>(at) + length, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        } else {
            edit.setPosition(block.position());
            // Inserted at column 0, before any indentation.
            edit.insertText(QStringLiteral("// "));
        }
    }
    edit.endEditBlock();
}

std::vector<script::LineFix> ScriptEditor::quickFixesAtCursor() const {
    const std::string script = scriptOf(*document());
    const int line = cursorLine();
    const int column = textCursor().positionInBlock() + 1;
    std::vector<script::LineFix> covering, others;
    for (const script::Diagnostic& diagnostic : diagnostics_) {
        if (diagnostic.line != line) continue;
        const auto [start, length] = underlined(diagnostic);
        // Unlike hover, this test uses <=, so a cursor just after the underline still counts as
        // covering it.
        const bool covers = column - 1 >= start && column - 1 <= start + length;
        for (script::LineFix& fix : script::quickFixes(script, diagnostic))
            (covers ? covering : others).push_back(std::move(fix));
    }
    // Fixes that cover the cursor come first, then the rest; each group keeps the order of
    // diagnostics_.
    covering.insert(covering.end(), others.begin(), others.end());
    return covering;
}

void ScriptEditor::applyQuickFix(const script::LineFix& fix) {
    // Fixes for a line past the end are ignored.
    const QTextBlock block = document()->findBlockByNumber(fix.edit.line - 1);
    if (!block.isValid()) return;
    QTextCursor edit(block);
    edit.setPosition(block.position() + fix.edit.column - 1);
    edit.setPosition(block.position() + fix.edit.column - 1 + fix.edit.length, QTextCursor::KeepAnchor);
    edit.insertText(QString::fromLatin1(fix.edit.replacement));
    // After insertText the cursor sits after the replacement, and the editor's cursor is moved
    // there.
    setTextCursor(edit);
}

void ScriptEditor::addQuickFixes(QMenu& menu) {
    const std::vector<script::LineFix> fixes = quickFixesAtCursor();
    if (fixes.empty()) return;
    // Each fix is inserted before the first standard entry, so the fixes head the menu in their
    // own order. On an empty menu before is null, and inserting before null appends.
    QAction* before = menu.actions().value(0);
    for (const script::LineFix& fix : fixes) {
        auto* action = new QAction(QString::fromStdString(fix.title), &menu);
        connect(action, &QAction::triggered, this, [this, fix] { applyQuickFix(fix); });
        menu.insertAction(before, action);
    }
    menu.insertSeparator(before);
}

// On this fresh empty menu the separator lands last and is removed. WA_DeleteOnClose frees the
// menu, because popup() does not block.
bool ScriptEditor::showQuickFixes() {
    if (quickFixesAtCursor().empty()) return false;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("quickFixMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addQuickFixes(*menu);
    menu->removeAction(menu->actions().constLast());  // the separator before nothing
    // The popup opens at the bottom-left of the cursor, mapped from viewport coordinates to global
    // ones.
    menu->popup(viewport()->mapToGlobal(cursorRect().bottomLeft()));
    return true;
}

void ScriptEditor::complete() { completer_->offer(true); }

// Runs on each cursor move, working from the current line's text and the cursor's offset in it.
void ScriptEditor::showParameterHint() {
    emit parameterHintChanged(
        CommandCompleter::parameterHint(textCursor().block().text(), textCursor().positionInBlock()));
}
