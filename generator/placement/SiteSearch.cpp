// Site table and site search. Not built yet.

#include "../clsRMG.h"

bool clsRMG::IsClearOfSites(std::uint8_t, std::uint8_t, std::uint8_t) const { return true; }

std::pair<std::uint8_t, std::uint8_t> clsRMG::FindSORSite(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
    return {0, 0};
}
