#pragma once

#include <QDateTime>
#include <QString>

// Whole seconds from start to stop by the time of day, so a run across
// midnight still counts forward. Empty when the count does not fit in 16 bits
// (32768 seconds or more).
QString ElapsedTime(const QDateTime& start, const QDateTime& stop);
