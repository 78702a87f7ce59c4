#pragma once

// Scripts are single-byte text: a character typed or pasted into the editor
// beyond that set (a curly quote, a euro sign, a letter of another alphabet)
// is saved and run as '?'. These findings say so where it happens, beside the
// checker's, instead of letting the text change silently.

#include <vector>

#include "script/ScriptChecker.h"

class QTextDocument;

std::vector<script::Diagnostic> unstorableCharacters(const QTextDocument& document);

// The checker's findings and these, in line and column order.
std::vector<script::Diagnostic> withUnstorableCharacters(std::vector<script::Diagnostic> found,
                                                         const QTextDocument& document);
