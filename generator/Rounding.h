#pragma once

// Rounding shared by the script's number reading and the phases that turn a
// fraction of cells into a count.

namespace numeric {

// Nearest whole number of a finite value, halves to the even neighbour.
double roundHalfEven(double value);

}  // namespace numeric
