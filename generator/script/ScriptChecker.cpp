// The checker's driver: the checks of the script as a whole, the line loop
// and the dispatch to the command checks, and the order of the results.

#include "script/ScriptChecker.h"

#include <algorithm>
#include <cctype>

#include "Generator.h"
#include "level/LevelFiles.h"
#include "script/CheckContext.h"
#include "script/ScriptLines.h"

namespace script {
namespace {

using check::Chance;
using check::LineCheck;
using check::RunState;

// The interpreter's limits on what it cuts into lines, and the file reader's
// on what it reads.
constexpr int MaxLines = Generator::MaxScriptLines;
// A text longer than this draws an error, since the run stops before its first line.
constexpr std::size_t MaxCharacters = Generator::MaxScriptChars;
// Past this many bytes the text draws only a warning, as it is then lost on saving and reopening.
constexpr std::size_t FileByteLimit = files::ScriptByteLimit;

// Levenshtein distance kept in a single row. For example, "ILAND" against "ISLAND" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j-1 before row[0] and then row[j] are overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three choices are deletion (the old row[j]), insertion (the new row[j-1]) and
            // substitution or match (the diagonal).
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string_view nearestKeyword(std::string_view word) {
    std::string_view nearest;
    // Starts at npos, so the first command always becomes the nearest. The strict < keeps the
    // earlier command in table order when distances tie.
    std::size_t best = std::string_view::npos;
    for (const CommandSyntax& command : commands()) {
        const std::size_t distance = editDistance(word, command.keyword);
        if (distance < best) {
            best = distance;
            nearest = command.keyword;
        }
    }
    return nearest;
}

// One check of one script. run moves the diagnostics out, so each Checker is run once, as
// checkScript does with a fresh one.
class Checker {
public:
    // text_ is a view into the caller's script, which must outlive the Checker; checkScript keeps
    // the Checker only for the call.
    Checker(std::string_view text, std::uint8_t players) : text_(text), lines_(cutScriptLines(text)) {
        state_.chosenPlayers = players;
        state_.players = {{players, 0}};
        state_.lineCount = static_cast<int>(lines_.size());
    }

    // surveyCommands must run before the line checks, since checkReplaced and the command checks
    // read the last and first lines it records.
    std::vector<Diagnostic> run() {
        checkLimits();
        checkLineEnds();
        surveyCommands();
        for (const ScriptLine& line : lines_) checkLine(line);
        // A stable sort, so findings at the same line and column keep the order they were added.
        std::stable_sort(diagnostics_.begin(), diagnostics_.end(), [](const Diagnostic& a, const Diagnostic& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return std::move(diagnostics_);
    }

private:
    std::string_view text_;
    std::vector<ScriptLine> lines_;
    RunState state_;
    std::vector<Diagnostic> diagnostics_;

    // A diagnostic about the script as a whole, at a place in the text.
    void scriptDiagnostic(Severity severity, std::size_t offset, int length, const std::string& message,
                          int reportedLine) {
        const ScriptLine* at = &lines_.front();
        for (const ScriptLine& line : lines_)
            if (line.offset <= offset) at = &line;
        Diagnostic diagnostic;
        diagnostic.line = at->number;
        diagnostic.column = static_cast<int>(offset - at->offset) + 1;
        diagnostic.length = length;
        diagnostic.offset = offset;
        diagnostic.severity = severity;
        diagnostic.message = message;
        // Only errors are marked as able to stop the run.
        diagnostic.mayStopRun = severity == Severity::Error;
        // A reportedLine of 0 means the line the offset falls in.
        diagnostic.reportedLine = reportedLine != 0 ? reportedLine : at->number;
        diagnostics_.push_back(std::move(diagnostic));
    }

    void checkLimits() {
        if (text_.size() > MaxCharacters)
            scriptDiagnostic(Severity::Error, MaxCharacters, 1,
                             "the script is " + std::to_string(text_.size()) +
                                 " characters long; the generator runs at most 32767 and stops with \"Error on "
                                 "Line 201 - \" before the first line",
                             MaxLines + 1);
        if (lines_.size() > static_cast<std::size_t>(MaxLines)) {
            // Index MaxLines is the first line past the limit, the one the run reports.
            const ScriptLine& extra = lines_[MaxLines];
            scriptDiagnostic(Severity::Error, extra.offset, static_cast<int>(extra.text.size()),
                             "a script holds at most 200 lines (a line end after the last line adds an empty "
                             "one); this is line 201, and the run stops with \"Error on Line 201 - \" before the "
                             "first line",
                             MaxLines + 1);
        }
        if (text_.size() > FileByteLimit)
            scriptDiagnostic(Severity::Warning, FileByteLimit, 1,
                             "the script is " + std::to_string(text_.size()) +
                                 " bytes long; a script file is read only up to 10000 bytes, so once saved and "
                                 "opened again it ends here",
                             0);
        // Only the first 0 byte is reported, since reading stops there.
        if (const auto zero = text_.find('\0'); zero != std::string_view::npos)
            scriptDiagnostic(Severity::Warning, zero, 1,
                             "a 0 byte: a script file is read only up to its first 0 byte, so once saved and "
                             "opened again it ends here",
                             0);
    }

    // The run ends lines only at CR LF; a lone LF or CR stays inside the line.
    void checkLineEnds() {
        // Lines are cut only at CR LF, so a lone CR or LF stays inside line.text. Only the first
        // one in each line is reported.
        for (const ScriptLine& line : lines_) {
            const auto at = line.text.find_first_of("\r\n");
            if (at == std::string::npos) continue;
            const bool lineFeed = line.text[at] == '\n';
            // The lines an editor would show after this one, blank ones at the end not counted.
            const std::string_view rest = std::string_view(line.text).substr(at);
            const auto lastText = rest.find_last_not_of(" \r\n");
            // Counts the same kind of break up to the last non-blank character, so breaks only
            // before trailing blanks add nothing. For "A\nB\nC", rest is "\nB\nC" and 2 more lines
            // are counted. For "A\n" the count is 0 and the message says it stays part of this
            // line.
            const auto more = std::count(
                rest.begin(),
                rest.begin() + static_cast<std::ptrdiff_t>(lastText == std::string_view::npos ? 0 : lastText),
                lineFeed ? '\n' : '\r');
            const std::string what = std::string(lineFeed ? "LF" : "CR") + " without " +
                                     (lineFeed ? "CR before it" : "LF after it") +
                                     ": the generator ends lines only at CR LF, so ";
            scriptDiagnostic(
                Severity::Warning, line.offset + at, 1,
                what +
                    (more == 0 ? std::string("it stays part of this line")
                               : "this line and the " + std::to_string(more) + " after it run as one line") +
                    "; save the script with CR LF line ends",
                0);
        }
    }

    // What later checks need to know of the whole script.
    void surveyCommands() {
        // Skipped and unknown lines are left out. lastLineOf maps a command's two letters to its
        // last line; firstPlayersLine keeps the first PL line.
        for (const ScriptLine& line : lines_) {
            if (isSkipped(line.normalised)) continue;
            const CommandSyntax* command = findCommand(line.normalised);
            if (command == nullptr) continue;
            state_.lastLineOf[std::string(command->letters)] = line.number;
            if (command->letters == "PL" && state_.firstPlayersLine == 0) state_.firstPlayersLine = line.number;
        }
    }

    void unknownCommand(const ScriptLine& line) {
        const std::string& normalised = line.normalised;
        std::size_t wordEnd = 0;
        while (wordEnd < normalised.size() && std::isalpha(static_cast<unsigned char>(normalised[wordEnd]))) ++wordEnd;
        // The marked span covers the word, and at least the two characters the run reads, or the
        // whole line if it is shorter.
        const Span span =
            line.spanOfNormalised(0, std::max<std::size_t>(wordEnd, std::min<std::size_t>(2, normalised.size())));
        std::string reason;
        // The reasons are tested in this order: byte order mark, tab, no leading letters, then a
        // misspelt word. QuickFixes.cpp follows the same order.
        if (line.number == 1 && normalised.starts_with("\xEF\xBB\xBF")) {
            reason =
                "the script starts with a UTF-8 byte order mark, which the generator reads as part of the "
                "first command; save the script without it";
        } else if (normalised.front() == '\t') {
            reason =
                "a tab before the command: the generator removes only blanks, so this line starts with a tab; "
                "indent with blanks";
        } else if (wordEnd == 0) {
            reason = "a line names its command with its first two letters, and a comment starts with //";
        } else {
            const std::string_view word(normalised.data(), wordEnd);
            // word.substr(0, 2) shows the two letters the run actually matched on.
            reason = "'" + std::string(word) + "' is no command (a command is known by its first two letters, and " +
                     std::string(word.substr(0, 2)) + " is none); did you mean " + std::string(nearestKeyword(word)) +
                     "?";
        }
        scriptDiagnostic(Severity::Error, line.offset + static_cast<std::size_t>(span.start), span.length,
                         "the run stops here with \"Unrecognised Command! \": " + reason, line.number);
    }

    // The letters after the first two are not read, so a misspelt keyword
    // moves the value without a word.
    void checkKeyword(LineCheck& check) {
        const CommandSyntax& command = check.command;
        // Commands whose value column counts in the line as written are compared against the raw
        // text, others against the normalised one.
        const std::string written = command.valueInLineAsWritten ? check.line.text : check.line.normalised;
        std::string upper = written;
        // Upper-cased so the keyword comparison ignores case.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::size_t keywordEnd = command.keyword.size();
        const bool keywordRight = upper.starts_with(command.keyword);
        // A character must follow the full keyword and must be neither a letter, a digit nor one
        // of "+-.,()". "ISLAND=" passes, while "ISLANDS=" and "ISLAND5" fail, as the column would
        // then fall inside the word.
        const char separator = keywordEnd < upper.size() ? upper[keywordEnd] : '\0';
        const bool separatorRight = separator != '\0' && !std::isalnum(static_cast<unsigned char>(separator)) &&
                                    std::string_view("+-.,()").find(separator) == std::string_view::npos;
        if (keywordRight && separatorRight) return;

        const std::string message = "the value of " + std::string(command.keyword) + " is read from column " +
                                    std::to_string(command.valueColumn) +
                                    (command.valueInLineAsWritten ? " of the line as written" : "") + ", just after '" +
                                    std::string(command.keyword) + "=', so here it reads '" + check.valueText() +
                                    "'; write " + std::string(command.keyword) + "=value";
        // The marked span runs from the line's start up to the value column, the part a correct
        // keyword and '=' would fill.
        const Span lead =
            command.valueInLineAsWritten
                ? Span{0, std::min(command.valueColumn - 1, static_cast<int>(written.size()))}
                : check.line.spanOfNormalised(0, std::min<std::size_t>(command.valueColumn - 1, written.size()));
        // A text value only gets a note; any other kind of value gets a warning.
        if (command.valueKind == ValueKind::Text)
            check.note(0, lead, message);
        else
            check.warning(0, lead, message);
    }

    void checkParameterCount(LineCheck& check) {
        const int reads = static_cast<int>(check.command.parameters.size());
        // Nothing is reported when the values given fit the parameters the command reads.
        if (check.valuesGiven() <= reads) return;
        const Span first = check.spanOf(reads + 1);
        const Span last = check.spanOf(check.given());
        // Numbered one past the last parameter read and spanning from the first ignored value to
        // the end of the last. Reads 8 with 10 given reports "the 2 after them are ignored".
        // quickFixes relies on both the number and that ending.
        check.warning(reads + 1, {first.start, last.start + last.length - first.start},
                      std::string(check.command.keyword) + " reads " + std::to_string(reads) + " value" +
                          (reads == 1 ? "" : "s") + "; the " + std::to_string(check.given() - reads) + " after " +
                          (reads == 1 ? "it are" : "them are") + " ignored");
    }

    // A list the interpreter cannot read fails the line before anything else.
    bool listReadable(LineCheck& check) {
        // Each fault is placed at a parameter number: 13 for a 13th value, or the position of the
        // piece being read for an RND fault.
        switch (check.list.fault) {
            case ListFault::None:
                return true;
            case ListFault::TooMany:
                check.fault(Chance::Certain, 13, check.list.faultSpan,
                            "a parameter list holds at most 12 values (" + std::string(check.command.keyword) +
                                " reads " + std::to_string(check.command.parameters.size()) +
                                "); the run stops here with \"Too many parameters! \"");
                break;
            case ListFault::RndWithoutDash:
                check.fault(Chance::Certain, static_cast<int>(check.list.pieces.size()) + 1, check.list.faultSpan,
                            "an RND range needs a low and a high bound: write RND(low-high), for example "
                            "RND(1-100); the run stops here with \"Error in Rnd. Format is RND(1-100)! \"");
                break;
            case ListFault::RndWithoutLow:
                check.fault(Chance::Certain, static_cast<int>(check.list.pieces.size()) + 1, check.list.faultSpan,
                            "the '-' right after RND leaves no low bound, and the run stops here: write "
                            "RND(low-high), for example RND(1-100)");
                break;
        }
        // Returning false makes checkLine skip the count and command checks for this line.
        return false;
    }

    void checkReplaced(LineCheck& check) {
        // Commands whose lines replace one another, so that only the last such line takes effect.
        static constexpr std::string_view once[] = {"VE", "AU", "DE", "ST", "GO", "SP", "HU", "LA"};
        const std::string letters(check.command.letters);
        if (std::find(std::begin(once), std::end(once), letters) == std::end(once)) return;
        // surveyCommands recorded this command's letters for this very line, so the lookup finds
        // an entry.
        const int last = state_.lastLineOf[letters];
        if (last > check.line.number)
            check.note(0, check.lineSpan(),
                       "replaced by line " + std::to_string(last) + ": only the last " +
                           std::string(check.command.keyword) + " line counts");
    }

    void checkLine(const ScriptLine& line) {
        // Skipped lines get no findings; lines with no command stop after the unknown-command
        // error.
        if (isSkipped(line.normalised)) return;
        const CommandSyntax* command = findCommand(line.normalised);
        if (command == nullptr) {
            unknownCommand(line);
            return;
        }
        LineCheck check(line, *command, state_.lineCount, diagnostics_);
        checkKeyword(check);
        checkReplaced(check);
        // Only parameter lists are split, so only they get the readability and count checks, and
        // an unreadable list ends the line's checks.
        if (command->valueKind == ValueKind::ParameterList) {
            if (!listReadable(check)) return;
            checkParameterCount(check);
        }

        const std::string_view letters = command->letters;
        // The dispatch is by value kind first, then by the command's two letters. Every command
        // not named here goes to checkObjects.
        if (command->valueKind == ValueKind::Text)
            check::checkTextValue(check);
        else if (command->valueKind == ValueKind::Flag)
            check::checkFlag(check);
        else if (command->valueKind == ValueKind::WholeNumber32)
            check::checkWholeNumber32(check);
        else if (letters == "PL")
            check::checkPlayers(check, state_);
        else if (letters == "LA")
            check::checkLandscape(check, state_);
        else if (letters == "IS")
            check::checkIsland(check, state_);
        else if (letters == "SM")
            check::checkSmooth(check, state_);
        else if (letters == "RS")
            check::checkSite(check, state_);
        else if (letters == "HE")
            check::checkHead(check, state_);
        else if (letters == "WI" || letters == "TR")
            check::checkScatter(check, state_);
        else
            check::checkObjects(check, state_);
    }
};

}  // namespace

// players seeds the checker's state as the chosen player count.
std::vector<Diagnostic> checkScript(std::string_view scriptText, std::uint8_t players) {
    return Checker(scriptText, players).run();
}

std::string describe(const Diagnostic& diagnostic) {
    // A finding at parameter 0 is shown as its message alone; otherwise it is prefixed with the
    // command, parameter number and, when known, the parameter's name.
    if (diagnostic.parameter == 0) return diagnostic.message;
    std::string subject = diagnostic.command + " parameter " + std::to_string(diagnostic.parameter);
    if (!diagnostic.parameterName.empty()) subject += ", " + diagnostic.parameterName;
    return subject + ": " + diagnostic.message;
}

// Severity::Note breaks out of the switch, so it shares the closing "note" with any value no case
// names.
const char* severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            break;
    }
    return "note";
}

}  // namespace script
