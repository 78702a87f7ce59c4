#include "ElapsedTime.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int SecondsPerDay = 86400;

int secondOfDay(const QDateTime& moment) {
    const QTime time = moment.time();
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

}  // namespace

QString ElapsedTime(const QDateTime& start, const QDateTime& stop) {
    int seconds = secondOfDay(stop) - secondOfDay(start);
    if (seconds < 0) seconds += SecondsPerDay;
    if (seconds > std::numeric_limits<std::int16_t>::max()) return {};
    return QString::number(seconds);
}
