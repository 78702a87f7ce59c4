// Each fix reads the replacement from the checker's own message ("did you
// mean ISLAND?", "write RND(3-9)", "is rounded to 2"), so the checker stays
// the one place that decides what is meant; the tests run every fix through
// the checker to keep the two in step.

#include "script/QuickFix.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "script/CommandTable.h"

namespace script {

namespace {

using Rule = std::optional<QuickFix> (*)(const Diagnostic&, std::string_view);

std::optional<QuickFix> replaceMarked(const Diagnostic& diagnostic, std::string insert, std::string label) {
    return QuickFix{diagnostic.offset, diagnostic.offset + static_cast<std::size_t>(diagnostic.length),
                    std::move(insert), std::move(label)};
}

// The text between `before` and `after` in the message, when both are there.
std::optional<std::string_view> between(std::string_view message, std::string_view before, std::string_view after) {
    const std::size_t start = message.find(before);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t from = start + before.size();
    const std::size_t end = after.empty() ? message.size() : message.find(after, from);
    if (end == std::string_view::npos || end == from) return std::nullopt;
    return message.substr(from, end - from);
}

std::optional<QuickFix> misspeltCommand(const Diagnostic& diagnostic, std::string_view) {
    const std::string_view message = diagnostic.message;
    if (!message.ends_with('?')) return std::nullopt;
    const auto keyword = between(message.substr(0, message.size() - 1), "; did you mean ", "");
    if (!keyword) return std::nullopt;
    return replaceMarked(diagnostic, std::string(*keyword), "Change to " + std::string(*keyword));
}

// "the value of ISLAND is read from column 8 ...; write ISLAND=value": the
// word the line starts with, and its "=" when it has one, become "ISLAND=".
// When the word is followed by another word, or an "=" comes only later,
// which part is the keyword is not plain, and nothing is offered.
std::optional<QuickFix> keywordBeforeValue(const Diagnostic& diagnostic, std::string_view scriptText) {
    if (diagnostic.command.empty() || !diagnostic.message.starts_with("the value of " + diagnostic.command))
        return std::nullopt;
    const std::size_t lineEnd = std::min(scriptText.find('\r', diagnostic.offset), scriptText.size());
    const auto at = [&](std::size_t k) { return k < lineEnd ? static_cast<unsigned char>(scriptText[k]) : '\0'; };
    const auto syntax = std::find_if(commands().begin(), commands().end(),
                                     [&](const Command& command) { return command.keyword == diagnostic.command; });
    if (syntax == commands().end()) return std::nullopt;
    // AU and DE count their value's column from the line's first character, blank or not.
    std::size_t wordStart = diagnostic.offset;
    while (at(wordStart) == ' ') ++wordStart;
    const std::size_t from = syntax->valueInLineAsWritten ? diagnostic.offset : wordStart;
    std::size_t end = wordStart;
    while (std::isalpha(at(end))) ++end;
    while (at(end) == ' ') ++end;
    if (at(end) == '=')
        ++end;
    else if (std::isalpha(at(end)) || scriptText.substr(end, lineEnd - end).find('=') != std::string_view::npos)
        return std::nullopt;
    return QuickFix{from, end, diagnostic.command + "=", "Write " + diagnostic.command + "="};
}

// "...; write RND(3-9)" and "...: write a range as RND(5-10)".
std::optional<QuickFix> rangeToWrite(const Diagnostic& diagnostic, std::string_view) {
    const std::string_view message = diagnostic.message;
    for (const std::string_view lead : {"; write RND(", ": write a range as RND("}) {
        const auto bounds = between(message, lead, ")");
        if (!bounds || !message.ends_with(")") || bounds->find_first_not_of("0123456789-.") != std::string_view::npos)
            continue;
        const std::string range = "RND(" + std::string(*bounds) + ")";
        return replaceMarked(diagnostic, range, "Write " + range);
    }
    return std::nullopt;
}

// "2.5 is rounded to 2 ...", "... so this is always 3; write the count
// itself", "... only the low bound 1.5 is used; write the density itself".
std::optional<QuickFix> valueTheRunUses(const Diagnostic& diagnostic, std::string_view) {
    const std::string_view message = diagnostic.message;
    for (const auto& [before, after] : std::array<std::pair<std::string_view, std::string_view>, 3>{{
             {" is rounded to ", " (halves go to the even neighbour)"},
             {"so this is always ", "; write the count itself"},
             {"only the low bound ", " is used; write the density itself"},
         }}) {
        const auto value = between(message, before, after);
        if (value && message.ends_with(after))
            return replaceMarked(diagnostic, std::string(*value), "Write " + std::string(*value));
    }
    return std::nullopt;
}

// "ISLAND reads 8 values; the 2 after them are ignored": the values go with
// the comma before them.
std::optional<QuickFix> ignoredValues(const Diagnostic& diagnostic, std::string_view scriptText) {
    if (!diagnostic.message.ends_with(" are ignored") || diagnostic.message.find(" reads ") == std::string::npos)
        return std::nullopt;
    std::size_t from = diagnostic.offset;
    while (from > 0 && scriptText[from - 1] == ' ') --from;
    if (from == 0 || scriptText[from - 1] != ',') return std::nullopt;
    return QuickFix{from - 1, diagnostic.offset + static_cast<std::size_t>(diagnostic.length), "",
                    "Remove the ignored values"};
}

constexpr std::array<Rule, 5> Rules = {misspeltCommand, keywordBeforeValue, rangeToWrite, valueTheRunUses,
                                       ignoredValues};

}  // namespace

std::optional<QuickFix> quickFixFor(const Diagnostic& diagnostic, std::string_view scriptText) {
    for (const Rule rule : Rules)
        if (auto fix = rule(diagnostic, scriptText)) return fix;
    return std::nullopt;
}

}  // namespace script
