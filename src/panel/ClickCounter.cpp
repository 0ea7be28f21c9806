/*
 * Compares each press with the one just before it, not with the first, so a long run may last and
 * drift further than one interval or distance.
 */
#include "panel/ClickCounter.h"

#include <QGuiApplication>
#include <QStyleHints>

ClickCounter::ClickCounter()
    : ClickCounter(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                   QGuiApplication::styleHints()->mouseDoubleClickDistance())
{ }

ClickCounter::ClickCounter(int intervalMs, int distance)
    : m_intervalMs(intervalMs)
    , m_distance(distance)
{ }

int ClickCounter::press(quint64 timestampMs, const QPointF &globalPosition)
{
    // With an interval of 400, a gap of 399 ms continues and 400 starts again; the distance is
    // inclusive, on each axis separately.
    const bool continues = m_count > 0 && timestampMs >= m_lastTimestampMs
        && timestampMs - m_lastTimestampMs < quint64(m_intervalMs)
        && qAbs(globalPosition.x() - m_lastPosition.x()) <= m_distance
        && qAbs(globalPosition.y() - m_lastPosition.y()) <= m_distance;
    m_count = continues ? m_count + 1 : 1;
    m_lastTimestampMs = timestampMs;
    m_lastPosition = globalPosition;
    return m_count;
}
