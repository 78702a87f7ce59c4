#include "script/CommandHelp.h"

#include <algorithm>
#include <array>
#include <utility>

namespace script {

ValueRange usualRange(ParameterMeaning meaning) {
    switch (meaning) {
        case ParameterMeaning::PlayerCount:
            return {1, 4};
        case ParameterMeaning::LevelValue:
        case ParameterMeaning::Byte:
            return {0, 255};
        // A stone head kept 127 cells from a site has nowhere to go.
        case ParameterMeaning::Radius:
            return {0, 64};
        // A level holds 2000 objects.
        case ParameterMeaning::Count:
            return {1, 2000};
        case ParameterMeaning::Density:
            return {0, 100};
        case ParameterMeaning::Shape:
            return {0, 2};
        case ParameterMeaning::Size:
            return {0, 128};
        // Smoothing sums eight neighbours in 16 bits: higher land overflows it.
        case ParameterMeaning::Height:
            return {0, 4095};
        case ParameterMeaning::X:
        case ParameterMeaning::Y:
            return {0, 127};
        case ParameterMeaning::PlayerNumber:
            return {0, 3};
        case ParameterMeaning::WildieCount:
            return {0, 8};
        case ParameterMeaning::Kind:
            return {0, 3};
        // Stored as three times the value in 16 bits.
        case ParameterMeaning::Number:
            break;
    }
    return {-10922, 10922};
}

std::string_view commandSummary(const CommandSyntax& command) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> summaries{{
        {"VERSION", "nothing to the level; a note for readers"},
        {"AUTHOR", "nothing to the level; a note for readers"},
        {"DESCRIPTION", "nothing to the level; a note for readers"},
        {"STATS", "report land, islands, objects after a successful run"},
        {"PLAYERS", "the player count, when the window or the tool left it to the script"},
        {"LANDSCAPE", "two values of the level header"},
        {"GOD", "a flag of the level header"},
        {"SPIRIT", "a number of the level header"},
        {"HUGE", "a number of the level header"},
        {"ISLAND", "land, hills and lakes"},
        {"SMOOTH", "soften the terrain"},
        {"RSITE", "a player's reincarnation site"},
        {"HEAD", "one stone head"},
        {"WILDIES", "wildies scattered over land"},
        {"TREES", "trees scattered over land"},
        {"OBJECT", "objects of your choice"},
    }};
    const auto found = std::find_if(summaries.begin(), summaries.end(),
                                    [&](const auto& summary) { return summary.first == command.keyword; });
    return found == summaries.end() ? std::string_view() : found->second;
}

}  // namespace script
