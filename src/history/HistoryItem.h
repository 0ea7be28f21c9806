#pragma once

#include <QList>
#include <QString>
#include <QUuid>

// One entry of the translation history. Only isStarred changes once the store has made an
// entry; the texts and the time stay as they were.
struct HistoryItem
{
    QUuid id = QUuid::createUuid();
    QString originalText;
    QString translatedText;
    // Seconds since 2001-01-01 00:00:00 UTC, kept as the double the file holds so a read and a
    // write give back the same value to the last bit.
    double timestamp = 0;
    bool isStarred = false;

    bool operator==(const HistoryItem &) const = default;

    // The current time on the timestamp's scale, with sub-second precision.
    static double currentTimestamp();
};

using HistoryItems = QList<HistoryItem>;
