#pragma once

#include <QString>

// A run's time as "Time Taken" shows it: seconds with tenths, rounded to the
// nearest tenth ("0.3", "12.0"). Empty for 32768 seconds or more, as the
// count has always been a 16-bit number.
QString ElapsedTime(qint64 milliseconds);
