// Islands and lakes. Not built yet: each island only reports its progress step.

#include "../clsRMG.h"

void clsRMG::CreateIsland(std::int16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t, std::int16_t,
                          std::int16_t, std::int16_t, std::int16_t) {
    StepProgress();
}

void clsRMG::FillIsland(std::int16_t) {}
