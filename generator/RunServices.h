#pragma once

// The services every phase of a run may use: the random source, the progress
// reporter (with the stop flag) and the result text phases fail with.

#include "Progress.h"
#include "RandomSource.h"
#include "ScriptStatus.h"

struct RunServices {
    RandomSource& random;
    Progress& progress;
    ScriptStatus& status;
};
