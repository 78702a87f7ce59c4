// Reincarnation sites. Not built yet: a call only reports its progress step.

#include "../clsRMG.h"

void clsRMG::CreateReincarnationSite(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                                     std::int16_t) {
    StepProgress();
}

void clsRMG::LevelReincarnationSite(std::int16_t) {}
