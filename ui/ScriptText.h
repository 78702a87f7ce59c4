#pragma once

// Scripts are single-byte text with CR LF line ends; the editor holds Unicode
// lines. These convert between the two, one character per byte.

#include <QString>
#include <string>

class QTextDocument;

// The document's text as the generator takes it: a character beyond the
// single-byte code page becomes '?' (one per UTF-16 unit), and lines end in CR LF.
std::string scriptOf(const QTextDocument& document);

// `bytes` as editor text, one character per byte; CR LF, CR and LF each end a line.
QString editorTextOf(const std::string& bytes);
