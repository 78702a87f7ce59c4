/*
 * Offers a popup of the script's command keywords, sorted and matched case-insensitively against
 * the letters typed at the start of a line. The editor asks takesKey before it handles a key and
 * calls followTyping after. followTyping calls offer, which reads the word before the cursor,
 * filters the list and places the popup at the cursor. Choosing an entry calls insert, which
 * replaces that word with the keyword and its '='. parameterHint is static and separate: it builds
 * a line's command form from the script tables.
 */
#include "CommandCompleter.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <optional>

#include "script/CommandTable.h"
#include "script/ParameterHelp.h"
#include "script/ScriptLines.h"

namespace {

constexpr int LettersBeforeOffering = 2;  // a command is known by its first two letters

QStringList allKeywords() {
    QStringList keywords;
    // Each command's keyword goes into the list once, and sorting puts them in alphabetical order
    // in the popup.
    for (const script::Command& command : script::commands()) keywords << QString::fromLatin1(command.keyword);
    keywords.sort();
    return keywords;
}

}  // namespace

CommandCompleter::CommandCompleter(QPlainTextEdit* editor)
    : QObject(editor), editor_(editor), keywords_(allKeywords(), this), completer_(&keywords_, this) {
    completer_.setObjectName(QStringLiteral("commandCompleter"));
    completer_.setWidget(editor);
    completer_.setCaseSensitivity(Qt::CaseInsensitive);
    completer_.setCompletionMode(QCompleter::PopupCompletion);
    completer_.popup()->setObjectName(QStringLiteral("commandList"));
    // activated fires with the chosen keyword when the user picks an entry in the popup.
    connect(&completer_, qOverload<const QString&>(&QCompleter::activated), this, &CommandCompleter::insert);
}

bool CommandCompleter::takesKey(QKeyEvent* event) {
    // With no list showing, every key goes to the editor as usual.
    if (!completer_.popup()->isVisible()) return false;
    switch (event->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            event->ignore();  // the list's own handling chooses or closes
            return true;
        default:
            return false;
    }
}

void CommandCompleter::followTyping(QKeyEvent* event) {
    // Only a key that produces a letter counts as typing. Backspace re-filters only while the list
    // is already open, and any other key with text, such as a space or a digit, closes it.
    const bool typing = !event->text().isEmpty() && event->text().front().isLetter();
    if (typing || (completer_.popup()->isVisible() && event->key() == Qt::Key_Backspace))
        offer(false);
    else if (!event->text().isEmpty())
        completer_.popup()->hide();
}

void CommandCompleter::offer(bool asked) {
    const std::optional<QString> word = wordBeforeCursor();
    // A one-letter word is offered only when asked: "I" shows the list on request but not while
    // typing. A cursor outside the first word always hides the list.
    if (!word || (!asked && word->size() < LettersBeforeOffering)) {
        completer_.popup()->hide();
        return;
    }
    completer_.setCompletionPrefix(*word);
    // No match hides the list. So does a single match already typed in full, such as "island" when
    // only ISLAND fits, unless the list was asked for.
    if (completer_.completionCount() == 0 ||
        (completer_.completionCount() == 1 && completer_.currentCompletion().compare(*word, Qt::CaseInsensitive) == 0 &&
         !asked)) {
        completer_.popup()->hide();
        return;
    }
    completer_.popup()->setCurrentIndex(completer_.completionModel()->index(0, 0));
    QRect place = editor_->cursorRect();
    // The popup is as wide as its widest keyword plus a scroll bar and an 8-pixel margin.
    place.setWidth(completer_.popup()->sizeHintForColumn(0) +
                   completer_.popup()->verticalScrollBar()->sizeHint().width() + 8);
    completer_.complete(place);
}

std::optional<QString> CommandCompleter::wordBeforeCursor() const {
    const QTextCursor cursor = editor_->textCursor();
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    const QString word = before.trimmed();
    // A space after a word means the cursor has left the first word. Leading spaces alone still
    // count as being before the word, giving an empty word.
    if (before.endsWith(QLatin1Char(' ')) && !word.isEmpty()) return std::nullopt;
    // Any non-letter, such as a digit, '=' or the space before a second word, means the cursor is
    // not in a keyword.
    for (const QChar c : word)
        if (!c.isLetter()) return std::nullopt;
    return word;
}

// The word typed so far becomes the keyword and its '=', ready for the values.
void CommandCompleter::insert(const QString& keyword) {
    const std::optional<QString> word = wordBeforeCursor();
    QTextCursor cursor = editor_->textCursor();
    // Selects the typed letters leftwards so that insertText overwrites them; with no word,
    // nothing is selected and the keyword goes in at the cursor.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(word ? word->size() : 0));
    const QString after = cursor.block().text().mid(cursor.positionInBlock() + (word ? word->size() : 0));
    // The text after the original cursor position is checked, so an '=' already there (completing
    // "IS" in "IS=3") is kept and not doubled.
    cursor.insertText(after.trimmed().startsWith(QLatin1Char('=')) ? keyword : keyword + QLatin1Char('='));
    editor_->setTextCursor(cursor);
}

QString CommandCompleter::parameterHint(const QString& line, int cursorIndex) {
    const std::string text = line.toLatin1().toStdString();
    const std::string normalised = script::normaliseLine(text);
    // Lines the interpreter skips, and lines naming no known command, get no hint.
    if (script::isSkipped(normalised)) return {};
    const script::Command* command = script::findCommand(normalised);
    if (!command) return {};
    const std::optional<script::ValueHelp> value = script::valueAt(text, cursorIndex);
    QString hint = QString::fromLatin1(command->keyword) + QLatin1Char('=');
    if (command->valueKind != script::ValueKind::ParameterList) {
        const QString form = QString::fromStdString(script::commandForm(*command)).mid(hint.size());
        // A command without a parameter list shows its whole form after the '=', in bold when
        // valueAt finds a value at the cursor.
        return hint + (value ? QStringLiteral("<b>%1</b>").arg(form) : form);
    }
    QStringList names;
    for (std::size_t k = 0; k < command->parameters.size(); ++k) {
        const QString name = QString::fromLatin1(command->parameters[k].name);
        // Value positions count from 1, so parameter k is bold when the cursor's value is at
        // position k + 1.
        names << (value && value->position == static_cast<int>(k) + 1 ? QStringLiteral("<b>%1</b>").arg(name) : name);
    }
    hint += names.join(QLatin1Char(','));
    // Position 0 names no parameter, so only positions from 1 add the value's meaning,
    // HTML-escaped, after a dash.
    if (value && value->position > 0)
        hint += QStringLiteral(" &mdash; ") + QString::fromStdString(value->meaning).toHtmlEscaped();
    return hint;
}
