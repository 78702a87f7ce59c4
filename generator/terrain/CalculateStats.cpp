// Map statistics. Not built yet.

#include "../clsRMG.h"

void clsRMG::CalculateStats() {}
