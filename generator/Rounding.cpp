/*
 * Rounds to the nearest whole number with ties to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
 */
#include "Rounding.h"

#include <cmath>

namespace numeric {

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double difference = value - lower;
    if (difference > 0.5) return lower + 1.0;
    if (difference < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace numeric
