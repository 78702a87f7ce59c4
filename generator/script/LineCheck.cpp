// How a line check reads parameters and reports: the conversions are the
// interpreter's own, so a text the checker accepts is one the run accepts.

#include <cctype>

#include "ScriptFault.h"
#include "script/CheckContext.h"
#include "script/ScriptLines.h"
#include "script/ScriptNumbers.h"

namespace script::check {

// Gives Never when `values` passes within(low, high), and Certain when it fails meets(low, high).
// Every other case gives Possible.
Chance outside(const Interval& values, int low, int high) {
    if (values.within(low, high)) return Chance::Never;
    if (!values.meets(low, high)) return Chance::Certain;
    return Chance::Possible;
}

std::optional<Interval> randomIntegerResults(int low, int high) {
    // n is the number of values the range holds. For example, low 5 and high 10 give n 6 and the
    // interval 5 to 10.
    const int n = high - low + 1;
    // A count outside the 16-bit signed range cannot be drawn. For example, 0 to 32767 gives n
    // 32768 and returns nullopt.
    if (n < -32768 || n > 32767) return std::nullopt;
    // When n is 0, as with low 6 and high 5, the range falls through to the reversed case and
    // gives 6 to 6.
    if (n >= 1) return Interval{low, high};
    return Interval{std::min(low, high + 1), low};  // a reversed range gives high + 1 to low
}

// The low and high bounds each vary over an interval. The hull takes highs.min + 1 so that it
// covers the range a reversed pair draws from.
DrawBetween drawBetween(const Interval& lows, const Interval& highs) {
    DrawBetween draw;
    draw.hull = {std::min(lows.min, highs.min + 1), std::max(lows.max, highs.max)};
    // Overflow is Certain when every pairing of bounds gives a size outside 16 bits, and Possible
    // when only some pairings do. For example, lows fixed at -32768 and highs fixed at 0 give
    // 32769 at both ends, which is Certain.
    const int largestSize = highs.max - lows.min + 1;
    const int smallestSize = highs.min - lows.max + 1;
    if (smallestSize > 32767 || largestSize < -32768)
        draw.overflow = Chance::Certain;
    else if (largestSize > 32767 || smallestSize < -32768)
        draw.overflow = Chance::Possible;
    return draw;
}

std::string rangeText(const Interval& values) {
    // Writes one number for a fixed interval, such as "5", and otherwise "5 to 10".
    if (values.fixed()) return std::to_string(values.min);
    return std::to_string(values.min) + " to " + std::to_string(values.max);
}

bool hasFraction(std::string_view text) {
    const auto point = text.find('.');
    // Only the digits after the first point count. "2.0" and "2." give false, and "2.50" gives
    // true.
    return point != std::string_view::npos && text.find_first_not_of('0', point + 1) != std::string_view::npos;
}

std::string roundingNote(const std::string& text, long long rounded) {
    return text + " is rounded to " + std::to_string(rounded) + " (halves go to the even neighbour)";
}

Chance RunState::playersAbove(int count) const {
    // Counts the player states whose count is above `count`. If there are no states at all, the
    // result is zero, which gives Never.
    const auto above = std::count_if(players.begin(), players.end(), [&](PlayerState s) { return s.players > count; });
    if (above == 0) return Chance::Never;
    // Gives Certain only when every state is above the count, and Possible when some are.
    return above == std::ssize(players) ? Chance::Certain : Chance::Possible;
}

namespace {

// The text in quotes, with the characters a designer cannot see spelt out.
std::string quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        // Line ends and tabs are spelt out by name. Other bytes below 32 are written as two hex
        // digits, while bytes of 127 and above are copied unchanged.
        if (c == '\n')
            out += "<LF>";
        else if (c == '\r')
            out += "<CR>";
        else if (c == '\t')
            out += "<TAB>";
        else if (static_cast<unsigned char>(c) < 32) {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "<";
            // c is 0 to 31 here, so the high digit is always 0 or 1. For example, byte 27 becomes
            // "<1B>".
            out += hex[(c >> 4) & 15];
            out += hex[c & 15];
            out += ">";
        } else {
            out += c;
        }
    }
    return out + "'";
}

bool isDigits(std::string_view text) {
    // An empty text is not digits. A sign or a point also makes the text fail.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "5-10": a range written without RND.
bool isBareRange(std::string_view text) {
    // The search starts at index 1, so a leading minus sign is not taken for the separator. "-5"
    // has no dash after it and gives false, and "-5-10" fails because "-5" is not digits.
    const auto dash = text.find('-', 1);
    return dash != std::string_view::npos && isDigits(text.substr(0, dash)) && isDigits(text.substr(dash + 1));
}

std::string joinedNames(const CommandSyntax& command) {
    // Joins the names with ", " in list order. A command without parameters gives an empty text.
    std::string names;
    for (const ParameterSyntax& parameter : command.parameters) {
        if (!names.empty()) names += ", ";
        names += parameter.name;
    }
    return names;
}

}  // namespace

LineCheck::LineCheck(const ScriptLine& checkedLine, const CommandSyntax& lineCommand, int lines,
                     std::vector<Diagnostic>& out)
    : line(checkedLine), command(lineCommand), lineCount(lines), out_(out) {
    // Only parameter lists are split. For any other value kind, `list` keeps its default and has
    // no pieces.
    if (command.valueKind == ValueKind::ParameterList) list = splitParameters(line, command.valueColumn);
}

void LineCheck::add(Severity severity, int parameter, Span span, const std::string& message, bool mayStopRun,
                    int reportedLine) {
    Diagnostic diagnostic;
    diagnostic.line = line.number;
    // Spans are 0-based within the line, but diagnostics give a 1-based column. The offset adds
    // the line's own offset in the script, so the result points into the whole text.
    diagnostic.column = span.start + 1;
    diagnostic.length = span.length;
    diagnostic.offset = line.offset + static_cast<std::size_t>(span.start);
    diagnostic.severity = severity;
    diagnostic.command = std::string(command.keyword);
    diagnostic.parameter = parameter;
    // A parameter number outside 1 to the command's count, such as 0 for a whole-line message,
    // leaves parameterName empty.
    if (parameter >= 1 && parameter <= std::ssize(command.parameters))
        diagnostic.parameterName = std::string(command.parameters[static_cast<std::size_t>(parameter - 1)].name);
    diagnostic.message = message;
    diagnostic.mayStopRun = mayStopRun;
    // A reportedLine of 0 means the message is reported on the line being checked.
    diagnostic.reportedLine = reportedLine != 0 ? reportedLine : line.number;
    out_.push_back(std::move(diagnostic));
}

void LineCheck::fault(Chance chance, int parameter, Span span, const std::string& message, int reportedLine) {
    // The chance sets the severity. A certain fault is an error and a possible one is a warning,
    // and both may stop the run. A fault that never happens stays a warning with whenNever
    // appended and is marked as not stopping it.
    switch (chance) {
        case Chance::Certain:
            add(Severity::Error, parameter, span, message, true, reportedLine);
            break;
        case Chance::Possible:
            add(Severity::Warning, parameter, span, message, true, reportedLine);
            break;
        case Chance::Never:
            add(Severity::Warning, parameter, span, message + whenNever, false, reportedLine);
            break;
    }
}

void LineCheck::warning(int parameter, Span span, const std::string& message, bool mayStopRun) {
    add(Severity::Warning, parameter, span, message, mayStopRun, 0);
}

void LineCheck::note(int parameter, Span span, const std::string& message) {
    add(Severity::Note, parameter, span, message, false, 0);
}

// An empty value still splits into one piece, and that piece counts as no values given. So "SM="
// gives 0 instead of 1.
int LineCheck::valuesGiven() const { return list.value.length == 0 && given() == 1 ? 0 : given(); }

bool LineCheck::missing(int k) const { return k > valuesGiven(); }

const ParameterPiece* LineCheck::piece(int k) const {
    // Returns nullptr outside 1 to given(). Callers test missing(k) before dereferencing the
    // result.
    return k >= 1 && k <= given() ? &list.pieces[static_cast<std::size_t>(k - 1)] : nullptr;
}

Span LineCheck::spanOf(int k) const {
    if (const ParameterPiece* found = piece(k)) return found->whole;
    // A parameter that was not written gets a zero-length span just after the value's last
    // character, so the message points where it would go.
    return {list.value.start + list.value.length, 0};
}

Span LineCheck::valueSpan() const {
    const int start = command.valueColumn - 1;
    // In the line as written, the column counts raw characters. For example, a bare "AUTHOR=" has
    // 7 characters and column 8, which gives the empty span {7, 0} at the end.
    if (command.valueInLineAsWritten) {
        const int size = static_cast<int>(line.text.size());
        return start < size ? Span{start, size - start} : Span{size, 0};
    }
    // Otherwise the column counts positions in the normalised line, and spanOfNormalised maps them
    // back onto the written text.
    return line.spanOfNormalised(static_cast<std::size_t>(start), line.normalised.size());
}

Span LineCheck::lineSpan() const { return line.spanOfNormalised(0, line.normalised.size()); }

std::string LineCheck::valueText() const {
    // Reads the value from the same text the interpreter uses for this command: as written, or
    // normalised.
    return valueFrom(command.valueInLineAsWritten ? line.text : line.normalised, command.valueColumn);
}

// Reports why `text` does not convert; false when it converts.
bool LineCheck::unreadable(int k, Chance chance, const std::string& text, Span span, bool realNumber) {
    // The same conversions as the run decide whether the text converts. Only when they throw is a
    // message chosen, and the first matching case below wins.
    try {
        if (realNumber)
            textToSingle(text);
        else
            textToInt16(text);
        return false;
    } catch (const ScriptFault& problem) {
        const ParameterPiece& given = *piece(k);
        // Quote the text as written, case and blanks kept.
        const std::string written = span.length > 0 ? line.text.substr(static_cast<std::size_t>(span.start),
                                                                       static_cast<std::size_t>(span.length))
                                                    : text;
        // True only when the span is exactly the low bound of an RND piece. An empty text there
        // means nothing was written between the bracket and the first '-'.
        const bool lowOfRange = given.rnd && span.start == given.lowSpan.start && span.length == given.lowSpan.length;
        const std::string wanted = realNumber ? "a number such as 2 or 0.5" : "a whole number such as 12";
        std::string message;
        if (problem.kind() == ScriptFault::Kind::Overflow) {
            message = quoted(written) +
                      (realNumber ? " is too large for a number" : " is outside the whole numbers -32768 to 32767");
        } else if (text.find_first_of("\r\n") != std::string::npos) {
            message = "the value runs on over a line end that is not CR LF (" + quoted(written) +
                      "); save the script with CR LF line ends";
        } else if (text.find("//") != std::string::npos) {
            message = quoted(written) + " is not a number: a comment must stand on a line of its own";
        } else if (given.rnd && given.text.size() > 3 && given.text[3] != '(') {
            span = given.whole;
            message =
                quoted(line.text.substr(static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.length))) +
                " is no range the generator reads: write RND(low-high) with round brackets (the character after "
                "RND is skipped whatever it is, and only ')' is dropped)";
        } else if (lowOfRange && text.empty()) {
            message =
                "RND has no low bound here: write RND(low-high) with a low bound of 0 or more (a negative "
                "low bound cannot be written in an RND, the first '-' ends it)";
        } else if (given.rnd) {
            message = quoted(written) + " is not a number: write the range as RND(low-high), for example RND(5-10)";
        } else if (text.empty()) {
            message = "empty: write " + wanted + (realNumber ? "" : ", or a range RND(low-high)");
        } else if (isBareRange(text)) {
            message = quoted(written) + " is not a number: write a range as RND(" + text + ")";
        } else {
            message = quoted(written) + " is not a number: write " + wanted;
        }
        // The caller's chance is passed through, so how likely the line is to run decides the
        // severity.
        fault(chance, k, span, message);
        return true;
    }
}

std::optional<Interval> LineCheck::drawn(int k, Chance chance) {
    if (missing(k)) {
        fault(chance, k, spanOf(k),
              "missing: " + std::string(command.keyword) + " takes " + std::to_string(command.parameters.size()) +
                  " values (" + joinedNames(command) + ") and this line gives " + std::to_string(valuesGiven()));
        return std::nullopt;
    }
    const ParameterPiece* given = piece(k);
    // The high bound is converted separately only for RND pieces.
    if (unreadable(k, chance, given->low, given->lowSpan, false)) return std::nullopt;
    if (given->rnd && unreadable(k, chance, given->high, given->highSpan, false)) return std::nullopt;
    const int low = textToInt16(given->low);
    const int high = textToInt16(given->high);
    // Reuses the interpreter's count rule. For example, RND(0-32767) needs 32768 values and is
    // reported here.
    const auto results = randomIntegerResults(low, high);
    if (!results) {
        fault(chance, k, given->whole,
              "RND(" + std::to_string(low) + "-" + std::to_string(high) +
                  ") spans more values than the generator can draw from (32767 at most)");
        return std::nullopt;
    }
    // For example, RND(10-5) gives 6 to 10, so the warning suggests RND(5-10).
    if (given->rnd && low > high)
        warning(k, given->whole,
                "the low bound is above the high bound: this gives " + rangeText(*results) + ", not " +
                    std::to_string(high) + " to " + std::to_string(low) + "; write RND(" + std::to_string(high) + "-" +
                    std::to_string(low) + ")");
    for (const std::string* bound : {&given->low, &given->high}) {
        if (hasFraction(*bound)) {
            note(k, bound == &given->low ? given->lowSpan : given->highSpan, roundingNote(*bound, textToInt16(*bound)));
            // A plain value gets at most one rounding note. An RND piece can get one for each
            // bound.
            if (!given->rnd) break;
        }
    }
    return results;
}

std::optional<int> LineCheck::lowCount(int k, Chance chance, std::string (*nothingDone)(int count)) {
    const ParameterPiece* given = piece(k);
    if (missing(k)) {
        fault(chance, k, spanOf(k), "missing: write how many, for example " + std::string(command.keyword) + "=1");
        return std::nullopt;
    }
    if (unreadable(k, chance, given->low, given->lowSpan, false)) return std::nullopt;
    // Only the low text is read, so RND(3-9) gives a count of 3.
    const int count = textToInt16(given->low);
    if (given->rnd)
        warning(k, given->whole,
                "a count is read once, not drawn: only the low bound is used, so this is always " +
                    std::to_string(count) + "; write the count itself");
    else if (hasFraction(given->low))
        note(k, given->whole, roundingNote(given->low, count));
    // A count below 1 does no work. The note comes from the caller's nothingDone, and the nullopt
    // result lets later checks of that line be skipped.
    if (count < 1) {
        note(k, spanOf(k), nothingDone(count));
        return std::nullopt;
    }
    return count;
}

std::optional<float> LineCheck::lowReal(int k, Chance chance) {
    const ParameterPiece* given = piece(k);
    if (missing(k)) {
        fault(chance, k, spanOf(k), "missing: write a percentage of the land, for example 2 or 0.5");
        return std::nullopt;
    }
    if (unreadable(k, chance, given->low, given->lowSpan, true)) return std::nullopt;
    // Only the low text is read, as a single-precision real. This method checks no range for the
    // value.
    const float value = textToSingle(given->low);
    if (given->rnd)
        warning(
            k, given->whole,
            "a density is read, not drawn: only the low bound " + given->low + " is used; write the density itself");
    return value;
}

void LineCheck::warnClamped(int k, const Interval& value) {
    // Values that all lie within 0 to 127 pass silently. Otherwise the warning names the edge the
    // value is used as: for example, -3 to -1 is used as 0, and 130 to 140 is used as 127.
    if (value.within(0, 127)) return;
    warning(k, spanOf(k),
            rangeText(value) + " lies outside the map (0 to 127) and is used as " +
                (value.max < 0     ? "0"
                 : value.min > 127 ? "127"
                                   : "0 or 127"));
}

}  // namespace script::check
