/*
 * Keeps a list of the gaps that deleted cards left and works out, for a given time, how far they
 * still push the rows below them down. The caller passes the time to each query, so nothing moves
 * by itself. A removal stays listed until update drops it, and rowsRemoved has to hear of later
 * removals or the stored rows would point at the wrong cards.
 */
#include "historywindow/HistoryRemovalAnimation.h"

#include <QEasingCurve>

#include <algorithm>

void HistoryRemovalAnimation::add(int row, double gap, const QPixmap &image, qint64 now)
{
    m_removals.append({row, gap, image, now});
}

void HistoryRemovalAnimation::rowsRemoved(int first, int last)
{
    // Removing rows 2 to 4 turns a gap at row 7 into one at row 4, and gaps at rows 3, 4 and 5 all
    // meet at row 2; a gap at row 2 or above stays put.
    for (Removal &removal : m_removals) {
        if (removal.row > last)
            removal.row -= last - first + 1;
        else if (removal.row > first)
            removal.row = first;
    }
}

bool HistoryRemovalAnimation::update(qint64 now)
{
    m_removals.removeIf([now](const Removal &removal) { return progress(removal, now) >= 1; });
    return isRunning();
}

double HistoryRemovalAnimation::progress(const Removal &removal, qint64 now)
{
    return std::clamp(double(now - removal.start) / durationMs, 0.0, 1.0);
}

double HistoryRemovalAnimation::remaining(const Removal &removal, qint64 now)
{
    static const QEasingCurve easing(QEasingCurve::InOutQuad);
    // The gap closes along the curve while the ghost fades linearly; both are at half after 175
    // ms.
    return removal.gap * (1 - easing.valueForProgress(progress(removal, now)));
}

double HistoryRemovalAnimation::rowOffset(int row, qint64 now) const
{
    double offset = 0;
    for (const Removal &removal : m_removals) {
        if (removal.row <= row)
            offset += remaining(removal, now);
    }
    return offset;
}

double HistoryRemovalAnimation::maxOffset(qint64 now) const
{
    double offset = 0;
    for (const Removal &removal : m_removals)
        offset += remaining(removal, now);
    return offset;
}

double HistoryRemovalAnimation::offsetAbove(qsizetype k, qint64 now) const
{
    const int row = m_removals.at(k).row;
    double offset = 0;
    for (qsizetype j = 0; j < m_removals.size(); ++j) {
        const Removal &other = m_removals.at(j);
        if (other.row < row || (other.row == row && j < k))
            offset += remaining(other, now);
    }
    return offset;
}
