#pragma once

#include <QString>
#include <string>

// A generator text as the window shows it: its bytes are characters of a
// single-byte code page, and its CR LF pairs end lines.
inline QString shownText(const std::string& bytes) { return QString::fromLatin1(bytes).replace("\r\n", "\n"); }
