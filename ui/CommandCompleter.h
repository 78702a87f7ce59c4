#pragma once

// Completion of command keywords in the script editor: while the first word
// of a line is typed (or on Ctrl+Space) a list of the keywords it can start
// offers itself, and choosing one writes the keyword and its '='. The hint
// under the editor then names the command's parameters.

#include <QCompleter>
#include <QObject>
#include <QString>
#include <QStringListModel>
#include <optional>

class QKeyEvent;
class QPlainTextEdit;

class CommandCompleter : public QObject {
    Q_OBJECT

public:
    explicit CommandCompleter(QPlainTextEdit* editor);

    // True for a key the open list takes (Enter, Esc, Tab): the editor leaves it alone.
    bool takesKey(QKeyEvent* event);
    // After the editor has taken a key: the list follows the word being typed.
    void followTyping(QKeyEvent* event);
    // Shows the list for the word before the cursor; `asked` shows it even
    // before any letter is typed.
    void offer(bool asked);

    // The form of the line's command ("ISLAND=count,shape,...") as rich text,
    // with the parameter at `cursorIndex` in bold; empty for a line without a command.
    static QString parameterHint(const QString& line, int cursorIndex);

private:
    // The letters of the line's first word up to the cursor; nothing when the
    // cursor is not in that word.
    std::optional<QString> wordBeforeCursor() const;
    void insert(const QString& keyword);

    QPlainTextEdit* editor_;
    QStringListModel keywords_;
    QCompleter completer_;
};
