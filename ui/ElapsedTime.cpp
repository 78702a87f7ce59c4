/*
 * Formats a run's duration as seconds and tenths.
 */
#include "ElapsedTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

QString ElapsedTime(qint64 milliseconds) {
    // Negatives count as zero, and adding 50 rounds: 1250 ms gives 13 tenths, shown as "1.3".
    const qint64 tenths = (std::max<qint64>(milliseconds, 0) + 50) / 100;
    if (tenths / 10 > std::numeric_limits<std::int16_t>::max()) return {};
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}
