#pragma once

// Colours a script the way the interpreter reads it: the command letters and
// the rest of the keyword up to the value column, numbers, RND(a-b) forms,
// texts, comments, and lines whose letters name no command.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit ScriptHighlighter(QTextDocument* document);

    // The formats, so that tests and the legend can name them.
    struct Formats {
        QTextCharFormat letters;  // the two letters that pick the command
        QTextCharFormat keyword;  // the rest of the line before the value column
        QTextCharFormat number;   // plain values and the bounds of a range
        QTextCharFormat range;    // RND( and ) around a range
        QTextCharFormat text;     // the value of VERSION, AUTHOR, DESCRIPTION and of flags
        QTextCharFormat comment;  // a line the run skips
        QTextCharFormat unknown;  // a line whose first two letters name no command
    };
    static const Formats& formats();

protected:
    void highlightBlock(const QString& text) override;
};
