#pragma once

#include <QPointF>

// Counts the presses of one multiple click: a press soon enough after the previous one and
// close enough to it continues the count, any other press starts again at 1. The platform's
// own double-click events alternate between 1 and 2, so a triple click would look like a
// double click followed by a single one.
class ClickCounter
{
public:
    // The platform's double-click interval and distance.
    ClickCounter();
    ClickCounter(int intervalMs, int distance);

    // Returns the press's place in its multiple click: 1, 2, 3, ...
    int press(quint64 timestampMs, const QPointF &globalPosition);

private:
    int m_intervalMs;
    int m_distance;
    int m_count = 0;
    quint64 m_lastTimestampMs = 0;
    QPointF m_lastPosition;
};
