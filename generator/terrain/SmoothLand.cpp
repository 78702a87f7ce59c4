// Land smoothing. Not built yet: a call only reports its progress step.

#include "../clsRMG.h"

void clsRMG::SmoothLand(std::int16_t) { StepProgress(); }
