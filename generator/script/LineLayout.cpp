/*
 * Cuts script text into lines and maps positions in each line's upper-case, blank-free form back
 * to the text as written. cutScriptLines builds each ScriptLine with its number, offset, text,
 * normalised form and a source index of its non-space characters. spanOfNormalised turns a range
 * of normalised characters into a Span through that index, so it relies on source holding one
 * entry for each character of normalised. splitParameters walks the value from its column, cuts it
 * at commas and takes RND pieces apart into low and high bounds, recording the Span of each piece,
 * bound and fault.
 */
#include "script/LineLayout.h"

#include <algorithm>
#include <limits>

#include "script/ScriptLines.h"

namespace script {

// The start comes from the first character's place and the end from just past the last one's, so
// blanks written between them fall inside: for text "A B" with source {0, 2}, the range [0, 2)
// gives start 0 and length 2 + 1 - 0 = 3.
Span ScriptLine::spanOfNormalised(std::size_t begin, std::size_t end) const {
    if (begin < end && end <= source.size()) {
        const int first = source[begin];
        return {first, source[end - 1] + 1 - first};
    }
    // Nothing there: the place just after the last character before `begin`.
    if (begin < source.size()) return {source[begin], 0};
    // At or past the end, the empty span sits just after the line's last non-blank character, or
    // at 0 for a line with none.
    return {source.empty() ? 0 : source.back() + 1, 0};
}

std::vector<ScriptLine> cutScriptLines(std::string_view scriptText) {
    std::string copy(scriptText);
    const auto lines = cutLines(copy, std::numeric_limits<int>::max());
    std::vector<ScriptLine> cut;
    cut.reserve(lines->size());
    std::size_t offset = 0;
    for (const std::string& text : *lines) {
        ScriptLine line;
        // Lines are numbered from 1 in the order cutLines gives them.
        line.number = static_cast<int>(cut.size()) + 1;
        line.offset = offset;
        line.text = text;
        line.normalised = normaliseLine(text);
        // Only spaces are skipped here, so any other character, a tab included, keeps its entry
        // and index.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != ' ') line.source.push_back(static_cast<int>(i));
        // Each line is taken as followed by two characters of line end, so lines "AB" and "C"
        // start at offsets 0 and 4.
        offset += text.size() + 2;
        cut.push_back(std::move(line));
    }
    return cut;
}

namespace {

// A kept character and its index in normalised, so that each bound can still be mapped back to the
// text after the ')' characters are dropped from an RND piece.
struct Character {
    char value;
    std::size_t at;  // index in the normalised line
};

}  // namespace

// Mirrors the interpreter's parameter parsing piece by piece, keeping where
// each low and high text came from.
ParameterList splitParameters(const ScriptLine& line, int valueColumn) {
    ParameterList list;
    const std::string& normalised = line.normalised;
    // A column before 1 wraps to a huge size_t and is clamped to the line's length, like a column
    // past the end; the value is then empty and still yields one empty piece.
    const std::size_t valueStart = std::min(static_cast<std::size_t>(valueColumn - 1), normalised.size());
    list.value = line.spanOfNormalised(valueStart, normalised.size());

    std::size_t start = valueStart;
    int count = 0;
    // The interpreter appends one comma, so the last piece ends at the line's end.
    for (std::size_t i = valueStart; i <= normalised.size(); ++i) {
        // Only a comma or the end of the line closes a piece.
        if (i < normalised.size() && normalised[i] != ',') continue;
        ++count;
        const Span whole = line.spanOfNormalised(start, i);
        // The thirteenth piece stops the split at once, and its own span becomes the fault span;
        // the twelve pieces before it stay in the list.
        if (count > 12) {
            list.fault = ListFault::TooMany;
            list.faultSpan = whole;
            return list;
        }
        ParameterPiece piece;
        piece.position = count;
        piece.whole = whole;
        const std::string_view text(normalised.data() + start, i - start);
        piece.text = std::string(text);
        if (text.starts_with("RND")) {
            piece.rnd = true;
            std::vector<Character> kept;
            // Closing brackets are dropped wherever they stand, but '(' is kept and counts among
            // the characters skipped before the low bound.
            for (std::size_t at = start; at < i; ++at)
                if (normalised[at] != ')') kept.push_back({normalised[at], at});
            const auto dash = std::find_if(kept.begin(), kept.end(), [](Character c) { return c.value == '-'; });
            if (dash == kept.end()) {
                list.fault = ListFault::RndWithoutDash;
                list.faultSpan = whole;
                return list;
            }
            // The low bound starts after "RND" and any one character.
            const auto lowBegin = kept.begin() + std::min<std::ptrdiff_t>(4, std::ssize(kept));
            // With 0-based indices, "RND(1-100)" keeps R N D ( 1 - 1 0 0, so the dash is at 5 and
            // the low bound starts at 4: low is "1" and high is "100". "RND-5" puts the dash at 3
            // and fails here, while "RND(-5)" puts it at 4 and leaves an empty low bound.
            if (dash < lowBegin) {
                list.fault = ListFault::RndWithoutLow;
                list.faultSpan = whole;
                return list;
            }
            auto textOf = [](auto first, auto last) {
                std::string out;
                for (auto c = first; c != last; ++c) out += c->value;
                return out;
            };
            auto spanOf = [&](auto first, auto last, std::size_t emptyAt) {
                // An empty bound gets an empty span at emptyAt: a low bound at its dash, a high
                // bound at the comma or line end that closes the piece.
                if (first == last) return line.spanOfNormalised(emptyAt, emptyAt);
                // A bound's span runs from its first kept character to its last, so a ')' or blank
                // written between them falls inside.
                return line.spanOfNormalised(first->at, (last - 1)->at + 1);
            };
            piece.low = textOf(lowBegin, dash);
            piece.high = textOf(dash + 1, kept.end());
            piece.lowSpan = spanOf(lowBegin, dash, dash->at);
            piece.highSpan = spanOf(dash + 1, kept.end(), i);
        } else {
            piece.low = piece.high = std::string(text);
            piece.lowSpan = piece.highSpan = whole;
        }
        list.pieces.push_back(std::move(piece));
        // The next piece starts after the comma; after the final pass this is past the end and is
        // not read.
        start = i + 1;
    }
    return list;
}

}  // namespace script
