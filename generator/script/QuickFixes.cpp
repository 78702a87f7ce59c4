/*
 * Builds one-step repairs for a checker diagnostic, each as an edit given in 1-based line and
 * column of the line as written. quickFixes cuts the script again to find the diagnostic's line
 * and picks a repair from the diagnostic's shape. With no command named, it offers the byte order
 * mark, a leading tab or a "did you mean" keyword. At parameter 0 it rewrites the keyword and its
 * '='. Past the parameter list it removes ignored values. The choice matches the wording of
 * ScriptChecker.cpp's messages ("did you mean X?", "write X=value", " are ignored"), so changing
 * that wording changes which fixes appear.
 */
#include "script/QuickFixes.h"

#include <cctype>

#include "script/CommandTable.h"
#include "script/LineLayout.h"

namespace script {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Each tab becomes this many blanks.
constexpr int TabWidth = 4;

// The text between `before` and `after` in the message, when it has both.
std::string_view between(std::string_view message, std::string_view before, std::string_view after) {
    // Gives an empty view when either marker is missing.
    const std::size_t start = message.find(before);
    if (start == std::string_view::npos) return {};
    const std::size_t end = message.find(after, start + before.size());
    if (end == std::string_view::npos) return {};
    return message.substr(start + before.size(), end - start - before.size());
}

// Only an exact match with a full keyword counts, so a suggestion that is not a keyword offers no
// fix.
bool isKeyword(std::string_view word) {
    for (const Command& command : commands())
        if (command.keyword == word) return true;
    return false;
}

// Blanks and tabs before the command, with each tab made blanks.
std::vector<LineFix> indentWithBlanks(const ScriptLine& line) {
    // On a line of only blanks and tabs this is npos, and the whole line is taken as the lead.
    const std::size_t end = line.text.find_first_not_of(" \t");
    const std::string lead = line.text.substr(0, end);
    std::string blanks;
    // Blanks are kept and each tab is widened: "\t  " becomes six blanks.
    for (const char c : lead) blanks += c == '\t' ? std::string(TabWidth, ' ') : std::string(1, c);
    return {{"Indent with blanks instead of tabs", {line.number, 1, static_cast<int>(lead.size()), blanks}}};
}

// "ISLANDS=1" and "ISLAND 1" become "ISLAND=1": everything before the first
// '=' (or the keyword's letters, without one) is the keyword and its '='.
std::vector<LineFix> writeKeyword(const ScriptLine& line, std::string_view keyword) {
    // Only blanks are skipped here, not tabs.
    const std::size_t start = line.text.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    // The first '=' anywhere after the word ends the replaced part. "  ISLANDS=1" gives start 2
    // and end 10, so columns 3 to 10 become "ISLAND=". Without an '=', only the leading letters
    // are replaced: "ISLAND 1" becomes "ISLAND= 1".
    std::size_t end = line.text.find('=', start);
    if (end != std::string::npos) {
        ++end;
    } else {
        end = start;
        while (end < line.text.size() && std::isalpha(static_cast<unsigned char>(line.text[end]))) ++end;
    }
    return {{"Write " + std::string(keyword) + "=",
             {line.number, static_cast<int>(start) + 1, static_cast<int>(end - start), std::string(keyword) + "="}}};
}

// From the comma before the first ignored value to the end of the last.
std::vector<LineFix> removeIgnoredValues(const ScriptLine& line, const Diagnostic& diagnostic) {
    const std::size_t first = static_cast<std::size_t>(diagnostic.column - 1);
    // Searches back from the first ignored value, at or before it. For "XX=1,2,9,9" with column 8
    // and length 3 the comma is at 6, so columns 7 to 10 (",9,9") are removed.
    const std::size_t comma = line.text.rfind(',', first);
    if (comma == std::string::npos) return {};
    const int end = diagnostic.column - 1 + diagnostic.length;
    return {{"Remove the values " + diagnostic.command + " ignores",
             {line.number, static_cast<int>(comma) + 1, end - static_cast<int>(comma), ""}}};
}

}  // namespace

std::vector<LineFix> quickFixes(std::string_view scriptText, const Diagnostic& diagnostic) {
    // The script is cut the same way the checker cut it, so the diagnostic's line number selects
    // the same line.
    const std::vector<ScriptLine> lines = cutScriptLines(scriptText);
    if (diagnostic.line < 1 || diagnostic.line > static_cast<int>(lines.size())) return {};
    const ScriptLine& line = lines[static_cast<std::size_t>(diagnostic.line - 1)];
    const std::string_view message = diagnostic.message;

    // Diagnostics without a command come from unknown commands or the whole-script checks. They
    // are tested in the same order as the checker's reasons, so the first cause it named is the
    // one repaired.
    if (diagnostic.command.empty()) {
        if (line.number == 1 && line.normalised.starts_with(ByteOrderMark)) {
            const std::size_t mark = line.text.find(ByteOrderMark);
            return {{"Remove the byte order mark",
                     {line.number, static_cast<int>(mark) + 1, static_cast<int>(ByteOrderMark.size()), ""}}};
        }
        if (line.normalised.starts_with('\t')) return indentWithBlanks(line);
        const std::string_view named = between(message, "did you mean ", "?");
        // The marked span is the unknown word, which the checker marks at two or more characters,
        // and it is replaced by the suggested keyword.
        if (isKeyword(named))
            return {{"Write " + std::string(named),
                     {line.number, diagnostic.column, diagnostic.length, std::string(named)}}};
        return {};
    }
    // Of the parameter-0 findings only the misplaced-keyword one, whose message ends in "write
    // KEY=value", gets a repair; "replaced by line" notes end differently.
    if (diagnostic.parameter == 0) {
        const std::string form = "write " + diagnostic.command + "=value";
        if (message.ends_with(form)) return writeKeyword(line, diagnostic.command);
        return {};
    }
    const Command* command = findCommand(line.normalised);
    // The checker numbers the ignored-values finding one past the parameters the command reads, so
    // a parameter number beyond the list marks it.
    const bool pastTheList = command && diagnostic.parameter > static_cast<int>(command->parameters.size());
    if (pastTheList && message.ends_with(" are ignored") && diagnostic.length > 0)
        return removeIgnoredValues(line, diagnostic);
    return {};
}

}  // namespace script
