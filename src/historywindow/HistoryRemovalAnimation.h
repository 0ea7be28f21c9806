#pragma once

#include <QList>
#include <QPixmap>

// The cards deleted a moment ago: each fades out where it was while the cards below it close
// the gap it left. The list already holds only the entries still in the store; this is
// painting alone. Rows are the list's rows after the removals, times are milliseconds of one
// clock.
class HistoryRemovalAnimation
{
public:
    // The system's default animation: an ease-in-out of 0.35 seconds.
    static constexpr int durationMs = 350;

    struct Ghost
    {
        QPixmap image;
        double top = 0;
        double opacity = 1;
    };

    // The card that stood above the given row is gone: the rows from there on are drawn gap
    // lower, by less and less, and the card's image fades out above them.
    void add(int row, double gap, const QPixmap &image, qint64 now);
    // Rows left the list: the gaps below them move up with their rows.
    void rowsRemoved(int first, int last);
    void clear() { m_removals.clear(); }
    // Forgets the removals that are over; false once none is left.
    bool update(qint64 now);
    bool isRunning() const { return !m_removals.isEmpty(); }

    // How far below its place the row is drawn now.
    double rowOffset(int row, qint64 now) const;
    // The largest offset of any row.
    double maxOffset(qint64 now) const;
    // The fading cards; placeOf gives the top of the place of a row, where its gap opens.
    template<typename PlaceOf> QList<Ghost> ghosts(qint64 now, PlaceOf placeOf) const
    {
        QList<Ghost> shown;
        for (qsizetype k = 0; k < m_removals.size(); ++k)
            shown.append({m_removals.at(k).image,
                          placeOf(m_removals.at(k).row) + offsetAbove(k, now),
                          1 - progress(m_removals.at(k), now)});
        return shown;
    }

private:
    struct Removal
    {
        int row = 0;
        double gap = 0;
        QPixmap image;
        qint64 start = 0;
    };
    static double progress(const Removal &removal, qint64 now);
    static double remaining(const Removal &removal, qint64 now);
    // The gaps still open above the k-th removal's card.
    double offsetAbove(qsizetype k, qint64 now) const;

    // In the order they were made: of two gaps above the same row, the earlier lies higher.
    QList<Removal> m_removals;
};
