/*
 * Draws one engine value per call and maps it onto Low..High through scaleDraw.
 */
#include "RandomSource.h"

#include "CheckedArithmetic.h"

std::int16_t RandomSource::randomInteger(std::int16_t Low, std::int16_t High) {
    const std::uint32_t engineValue = engine_();
    const std::int16_t n = checked::toInt16(static_cast<long long>(High) - Low + 1);
    return checked::toInt16(scaleDraw(engineValue, n, Low));
}
