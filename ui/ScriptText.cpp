/*
 * Converts between editor text and script bytes, each line ending in a single LF in the editor.
 */
#include "ScriptText.h"

#include <QTextDocument>

#include "files/LevelFiles.h"

std::string scriptOf(const QTextDocument& document) {
    QString text = document.toRawText();  // keeps no-break spaces, which toPlainText turns into blanks
    // Qt's paragraph and line separators become LF before withScriptLineEnds sets the script's
    // line ends.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return files::withScriptLineEnds(text.toLatin1().toStdString());
}

QString editorTextOf(const std::string& bytes) {
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // CR LF is replaced first; otherwise each of its CRs would become a line of its own.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
