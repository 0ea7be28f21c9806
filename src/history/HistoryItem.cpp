/*
 * Reads the system clock, whose epoch is 1970, and shifts it to 2001; an earlier clock gives a
 * negative result.
 */
#include "history/HistoryItem.h"

#include <chrono>

double HistoryItem::currentTimestamp()
{
    // 2001-01-01 00:00:00 UTC is 978307200 seconds after the Unix epoch.
    constexpr double referenceDateSinceUnixEpoch = 978307200.0;
    const std::chrono::duration<double> sinceEpoch
        = std::chrono::system_clock::now().time_since_epoch();
    return sinceEpoch.count() - referenceDateSinceUnixEpoch;
}
