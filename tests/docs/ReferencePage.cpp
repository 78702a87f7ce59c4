/*
 * Parses a markdown reference page into Snippet records and a list of problem sentences, each
 * problem headed by a 1-based line number. readPage splits the text into lines and tracks whether
 * it is inside a fenced block that is not a snippet. For each marker line outside such a block, it
 * calls readMarker to fill the snippet's fields. It then requires the ```script line right below,
 * gathers the block's lines with CR LF endings, and, unless picture=no, checks the next non-blank
 * line for the picture link and for the seed in its caption. Snippet names are kept in one set for
 * the whole page so that repeats are reported.
 */
#include "ReferencePage.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace reference {
namespace {

// A marker must start at column zero; the words between this prefix and MarkerEnd are what
// readMarker parses, e.g. "<!-- snippet: lake seed=2 -->" gives "lake seed=2 " with its trailing
// blank.
constexpr std::string_view MarkerStart = "<!-- snippet: ";
constexpr std::string_view MarkerEnd = "-->";
// Compared with the raw line, so only an unindented fence with nothing after "script" opens a
// snippet block.
constexpr std::string_view ScriptFence = "```script";

// Splits on '\n' and drops one '\r' before it; a final newline adds no empty line, so "a\r\n\nb\n"
// gives {"a", "", "b"} and empty text gives none. The views point into text, which must outlive
// them.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Strips only blanks and tabs, e.g. "   ```  " gives "```"; an all-blank line gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Succeeds only when from_chars takes the whole text, so "", " 1", "+1" and "12x" fail, as does a
// value out of Number's range, such as 4294967296 for std::uint32_t.
template <typename Number>
bool toNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Matches marker keys, the first member of each pair, never the report labels: "level-players" is
// a figure, "Players" is not.
bool isFigure(std::string_view key) {
    if (key == ObjectsFigure) return true;
    return std::any_of(ReportFigures.begin(), ReportFigures.end(),
                       [key](const auto& figure) { return figure.first == key; });
}

// The name ends up in the picture path scripting/NAME.png, so it may hold only a-z, 0-9 and '-',
// and must not be empty.
bool isValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Reads "NAME key=value key="quoted value" ..." into the snippet; says what is
// wrong, or nothing.
std::string readMarker(std::string_view words, Snippet& snippet) {
    // All pairs are read before any is checked, so a syntax fault anywhere is reported ahead of a
    // repeated or unknown key.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < words.size() && words[at] == ' ') ++at;
    };
    skipBlanks();
    // The name runs to the first blank or to the end; words made only of blanks give an empty
    // name, which isValidName refuses.
    const std::size_t nameEnd = std::min(words.find(' ', at), words.size());
    snippet.name = std::string(words.substr(at, nameEnd - at));
    if (!isValidName(snippet.name)) return "the name \"" + snippet.name + "\" is not made of a-z, 0-9 and -";
    at = nameEnd;
    for (skipBlanks(); at < words.size(); skipBlanks()) {
        // The key is everything up to the next '=', so a stray word before a key stays part of
        // that key and is later refused as an unknown key.
        const std::size_t equals = words.find('=', at);
        if (equals == std::string_view::npos) return std::string(words.substr(at)).append(" is not key=value");
        std::string key(words.substr(at, equals - at));
        at = equals + 1;
        std::string value;
        if (at < words.size() && words[at] == '"') {
            const std::size_t close = words.find('"', at + 1);
            if (close == std::string_view::npos) return "the value of " + key + " has no closing quote";
            value = std::string(words.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // An unquoted value stops at the next blank; "key=" followed by a blank gives an empty
            // value.
            const std::size_t end = std::min(words.find(' ', at), words.size());
            value = std::string(words.substr(at, end - at));
            at = end;
        }
        pairs.emplace_back(std::move(key), std::move(value));
    }

    std::set<std::string> seen;
    for (const auto& [key, value] : pairs) {
        // The first repeat in marker order is reported.
        if (!seen.insert(key).second) return key + " is given twice";
        if (key == "seed") {
            if (!toNumber(value, snippet.seed)) return "seed " + value + " is not 0 to 4294967295";
        } else if (key == "players") {
            // Parsed as int first, so "-1" parses and is then refused by the range check.
            if (!toNumber(value, snippet.players) || snippet.players < 0 || snippet.players > 4)
                return "players " + value + " is not 0 to 4";
        } else if (key == "expect") {
            snippet.expectedResult = value;
        } else if (key == "seeds") {
            // Split at the first '-': "1-200" gives 1 and 200, "5-5" is allowed, while "9-3" and
            // "-3" are refused.
            const std::size_t dash = value.find('-');
            SeedRange range;
            if (dash == std::string::npos || !toNumber(std::string_view(value).substr(0, dash), range.first) ||
                !toNumber(std::string_view(value).substr(dash + 1), range.last) || range.first > range.last)
                return "seeds " + value + " is not A-B with A <= B";
            snippet.alsoSeeds = range;
        } else if (key == "picture") {
            // Only the word no is accepted; leaving the key out keeps hasPicture true.
            if (value != "no") return "picture takes only the value no";
            snippet.hasPicture = false;
        } else if (isFigure(key)) {
            // Figures may be negative, since any whole number that fits a long long is taken.
            long long figure = 0;
            if (!toNumber(value, figure)) return key + " " + value + " is not a whole number";
            snippet.figures[key] = figure;
        } else {
            return "unknown key " + key;
        }
    }
    // Required keys are checked only after every pair passed, so an unknown key is reported before
    // a missing seed.
    for (const char* required : {"seed", "players", "expect"})
        if (!seen.count(required)) return std::string("no ") + required;
    // An empty string means the marker was read without fault.
    return {};
}

// The caption must name the snippet's seed, so that a reader can repeat it.
bool namesSeed(std::string_view caption, std::uint32_t seed) {
    // Looks for "seed N" not followed by a digit. For seed 2, "(seed 23, 1 player)" is skipped
    // because '3' follows, while "(seed 2, 1 player)" matches because ',' follows.
    const std::string wanted = "seed " + std::to_string(seed);
    for (std::size_t at = caption.find(wanted); at != std::string_view::npos; at = caption.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        if (after == caption.size() || caption[after] < '0' || caption[after] > '9') return true;
    }
    return false;
}

// Whether the nearest line above, blank lines skipped, is a snippet marker.
bool followsMarker(const std::vector<std::string_view>& lines, std::size_t index) {
    while (index > 0 && trimmed(lines[index - 1]).empty()) --index;
    // Any marker line counts, even one readPage has refused, so the block after a broken marker is
    // not reported a second time.
    return index > 0 && lines[index - 1].starts_with(MarkerStart);
}

}  // namespace

Page readPage(std::string_view markdown) {
    Page page;
    const std::vector<std::string_view> lines = splitLines(markdown);
    std::set<std::string> names;
    // index + 1 turns the 0-based vector index into the page's 1-based line number.
    auto problem = [&page](std::size_t index, const std::string& what) {
        page.problems.push_back(std::string("line ").append(std::to_string(index + 1)).append(": ").append(what));
    };

    bool fenced = false;  // inside a block that is not a snippet
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // Any line that starts with ``` once trimmed flips the fence state, so an opening fence
        // with a language and a bare closing fence both flip it.
        if (trimmed(line).starts_with("```")) {
            if (!fenced && line != ScriptFence && trimmed(line) == ScriptFence)
                problem(index, "an indented script block");
            // A block after a marker that was already reported as broken is no second problem.
            if (!fenced && line == ScriptFence && !followsMarker(lines, index))
                problem(index, "a script block without a snippet marker before it");
            fenced = !fenced;
            continue;
        }
        // Markers shown inside other fenced blocks are treated as text.
        if (fenced || !line.starts_with(MarkerStart)) continue;

        Snippet snippet;
        snippet.markerLine = static_cast<int>(index + 1);
        // Tested on the raw line, so blanks after --> make the marker fail.
        if (!line.ends_with(MarkerEnd)) {
            problem(index, "the snippet marker does not end with -->");
            continue;
        }
        const std::string_view words =
            line.substr(MarkerStart.size(), line.size() - MarkerStart.size() - MarkerEnd.size());
        if (const std::string wrong = readMarker(words, snippet); !wrong.empty()) {
            problem(index, "snippet marker: " + wrong);
            continue;
        }
        // A repeated name is reported, but the snippet is still read and kept.
        if (!names.insert(snippet.name).second) problem(index, "a second snippet named " + snippet.name);
        // The fence must sit on the very next line, with no blank line between.
        if (index + 1 >= lines.size() || lines[index + 1] != ScriptFence) {
            problem(index, "snippet " + snippet.name + " is not followed by a ```script line");
            continue;
        }

        std::size_t close = index + 2;
        // The block ends at the first line that starts with ``` once trimmed, so its content can
        // hold no such line.
        while (close < lines.size() && !trimmed(lines[close]).starts_with("```")) {
            // Every line, the last included, gets CR LF; an empty block gives an empty script.
            snippet.script.append(lines[close]).append("\r\n");
            ++close;
        }
        if (close == lines.size()) {
            problem(index, "the block of snippet " + snippet.name + " is never closed");
            // Reading stops at this point; fenced was never set for this block, so the check after
            // the loop adds no second problem.
            break;
        }
        // Jumps to the closing fence, and the loop's ++ moves past it, so that fence is not taken
        // for an opening one.
        index = close;

        if (snippet.hasPicture) {
            std::size_t next = close + 1;
            while (next < lines.size() && trimmed(lines[next]).empty()) ++next;
            // For lake this is "](scripting/lake.png)"; the message below drops its ']' to read
            // "![...](scripting/lake.png)".
            const std::string target = "](scripting/" + snippet.name + ".png)";
            // The picture line is only looked at, not consumed, so the main loop later reads it as
            // ordinary text.
            const std::string_view picture = next < lines.size() ? trimmed(lines[next]) : std::string_view();
            if (!picture.starts_with("![") || !picture.ends_with(target))
                problem(index, "snippet " + snippet.name + " is not followed by its picture ![...]" + target.substr(1));
            else if (!namesSeed(picture, snippet.seed))
                problem(next, "the caption of " + snippet.name + " does not name seed " + std::to_string(snippet.seed));
        }
        // Snippets with picture or caption problems are still kept; only marker faults, a missing
        // fence and an unclosed block drop them.
        page.snippets.push_back(std::move(snippet));
    }
    // Raised by a non-snippet block that is opened and never closed.
    if (fenced) page.problems.push_back("a block is never closed");
    return page;
}

}  // namespace reference
