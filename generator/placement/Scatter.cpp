// Wildies and trees. Not built yet: a call only reports its progress step.

#include "../clsRMG.h"

void clsRMG::CreateWildies(float, std::int16_t, std::int16_t, std::int16_t, std::int16_t) { StepProgress(); }

void clsRMG::CreateTrees(float, std::int16_t, std::int16_t, std::int16_t, std::int16_t) { StepProgress(); }
