/*
 * Turns one line of script text and a 0-based character index into help about the value at that
 * index. valueAt cuts out the first line, finds its command and checks that the index is at or
 * past where the value starts. For a single-value command it describes that value. For a list it
 * walks the split pieces to the first one whose end reaches the index. meaningText and the local
 * readingText and singleValueText supply the phrases. describe joins keyword, position, name and
 * meaning, using position 0 to mean a command with one value.
 */
#include "script/ParameterHelp.h"

#include <vector>

#include "script/LineLayout.h"
#include "script/ScriptLines.h"

namespace script {

// ParameterMeaning::Number breaks out of the switch, so it shares the closing return with any
// value no case names.
std::string meaningText(ParameterMeaning meaning) {
    switch (meaning) {
        case ParameterMeaning::PlayerCount:
            return "players in the level, 1 to 4";
        case ParameterMeaning::LevelValue:
            return "a landscape byte of the level header, 0 to 255";
        case ParameterMeaning::Count:
            return "how many times the line's work is done";
        case ParameterMeaning::Density:
            return "percent of the rectangle's land cells, 0 to 100";
        case ParameterMeaning::Shape:
            return "1 a polygon, 2 a rectangle, anything else a random-walk blob";
        case ParameterMeaning::Size:
            return "island diameter in cells";
        case ParameterMeaning::Height:
            return "height of the island's cells; 0 makes a lake";
        case ParameterMeaning::X:
            return "cell column, 0 to 127, west to east";
        case ParameterMeaning::Y:
            return "cell row, 0 to 127, north to south";
        case ParameterMeaning::PlayerNumber:
            return "the site's player, 0 to 3";
        case ParameterMeaning::Radius:
            return "a distance in cells";
        case ParameterMeaning::WildieCount:
            return "wildies around the site, in pairs: 2, 4, 6 or 8";
        case ParameterMeaning::Kind:
            return "2 and 3 are special kinds, anything else the plain one";
        case ParameterMeaning::Byte:
            return "a record byte, 0 to 255";
        case ParameterMeaning::Number:
            break;
    }
    return "a whole number, -32768 to 32767";
}

namespace {

// Each non-empty text starts with "; " because valueAt appends it straight after meaningText's
// phrase.
std::string readingText(ParameterRead read) {
    switch (read) {
        case ParameterRead::Drawn:
            return "";
        case ParameterRead::LowCount:
            return "; only the low value is read: RND(a-b) gives a";
        case ParameterRead::LowReal:
            break;
    }
    return "; a real number, only the low value read: RND(a-b) gives a";
}

// ParameterList gives empty text; valueAt only calls this for commands whose value is not a list.
std::string singleValueText(ValueKind kind) {
    switch (kind) {
        case ValueKind::Text:
            return "text, kept as written";
        case ValueKind::Flag:
            return "ON turns it on, anything else off";
        case ValueKind::WholeNumber32:
            return "a whole number, -2147483648 to 2147483647";
        case ValueKind::ParameterList:
            break;
    }
    return "";
}

// The index in the line as written where the value starts: the value column
// counts in the line with blanks removed, except where the command counts it
// in the line as written.
int valueStartIn(const ScriptLine& line, const Command& command) {
    // valueColumn is 1-based, so a value column of 8 becomes index 7.
    const std::size_t column = static_cast<std::size_t>(command.valueColumn - 1);
    // Clamped to the line's length, so a line shorter than the value column puts the value start
    // at its end.
    if (command.valueInLineAsWritten) return static_cast<int>(std::min(column, line.text.size()));
    // The column counts in the normalised line, so its position there is mapped back through
    // spanOfNormalised to where that text starts in the line as written.
    return line.spanOfNormalised(std::min(column, line.normalised.size()), line.normalised.size()).start;
}

}  // namespace

std::optional<ValueHelp> valueAt(std::string_view text, int index) {
    // Only the first line of the cut is looked at; anything after it is ignored.
    const std::vector<ScriptLine> cut = cutScriptLines(text);
    if (cut.empty()) return std::nullopt;
    const ScriptLine& line = cut.front();
    if (isSkipped(line.normalised)) return std::nullopt;
    const Command* command = findCommand(line.normalised);
    if (!command || index < valueStartIn(line, *command)) return std::nullopt;

    ValueHelp help;
    help.keyword = std::string(command->keyword);
    if (command->valueKind != ValueKind::ParameterList) {
        help.name = "value";
        help.meaning = singleValueText(command->valueKind);
        return help;
    }
    const ParameterList list = splitParameters(line, command->valueColumn);
    for (const ParameterPiece& piece : list.pieces) {
        // Pieces are checked in order, and an index equal to a piece's end still selects it. With
        // a piece at 7 of length 2, indices up to 9 pick it, so the cursor just after a value
        // names that value.
        if (index > piece.whole.start + piece.whole.length) continue;
        // piece.position is 1-based; a piece past the command's last parameter gets no help.
        if (piece.position > static_cast<int>(command->parameters.size())) return std::nullopt;
        const Parameter& parameter = command->parameters[static_cast<std::size_t>(piece.position - 1)];
        help.position = piece.position;
        help.name = std::string(parameter.name);
        help.meaning = meaningText(parameter.meaning) + readingText(parameter.read);
        return help;
    }
    // Reached when the index lies after the end of the last piece.
    return std::nullopt;
}

std::string describe(const ValueHelp& help) {
    // Gives "KEYWORD value: meaning" for a command with one value.
    if (help.position == 0) return help.keyword + " " + help.name + ": " + help.meaning;
    return help.keyword + " parameter " + std::to_string(help.position) + ", " + help.name + ": " + help.meaning;
}

}  // namespace script
