// Stone heads. Not built yet: a call only reports its progress step.

#include "../clsRMG.h"

void clsRMG::CreateStoneHead(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                             std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
    StepProgress();
}
