/*
 * Turns a window frame and its screen area into a string and back, and works out where such a
 * frame should open on the present screens. The functions keep no state: decode undoes encode and
 * rejects malformed text, and its two rectangles are then handed to restoredFrame. That function
 * picks a screen in three steps, the saved one, the one with the largest overlap, then the
 * primary, and leaves the sizing and shifting to fitInside.
 */
#include "historywindow/WindowFrameAutosave.h"

#include <QStringList>

#include <algorithm>

namespace WindowFrameAutosave {

QString encode(const QRect &frame, const QRect &screen)
{
    QStringList numbers;
    for (int value : {frame.x(), frame.y(), frame.width(), frame.height(), screen.x(), screen.y(),
                      screen.width(), screen.height()})
        numbers.append(QString::number(value));
    return numbers.join(QLatin1Char(' '));
}

std::optional<std::pair<QRect, QRect>> decode(const QString &stored)
{
    // An empty string gives no parts at all, so a key that was never written ends at the count
    // check.
    const QStringList parts = stored.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 8)
        return std::nullopt;
    int values[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect frame(values[0], values[1], values[2], values[3]);
    const QRect screen(values[4], values[5], values[6], values[7]);
    // Only the frame's size is checked; a screen rectangle that equals no current one just sends
    // restoredFrame on to its overlap search.
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return std::make_pair(frame, screen);
}

namespace {
// The frame moved (and, if it must, shrunk) to lie wholly inside the area.
QRect fitInside(QRect frame, const QRect &area, const QSize &minimum)
{
    // The minimum is applied last and so wins: on an area smaller than the minimum the frame
    // sticks out rather than shrinking further.
    frame.setWidth(std::max(minimum.width(), std::min(frame.width(), area.width())));
    frame.setHeight(std::max(minimum.height(), std::min(frame.height(), area.height())));
    // right() is left + width - 1, hence the + 1. With an area from 0 to 1919 and a width of 450
    // the largest left edge is 1470, so a frame at 1800 moves to 1470. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires; an oversized frame
    // lines up with the left edge.
    frame.moveLeft(std::clamp(frame.left(), area.left(),
                              std::max(area.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() - frame.height() + 1)));
    return frame;
}
} // namespace

QRect restoredFrame(const QRect &frame, const QRect &savedScreen, const QList<QRect> &screens,
                    const QSize &minimum)
{
    if (screens.isEmpty())
        return frame;
    // The area must match exactly, so a changed resolution or a moved panel counts as another
    // screen.
    if (screens.contains(savedScreen) && savedScreen.intersects(frame))
        return fitInside(frame, savedScreen, minimum);
    // The screen that shows the most of the frame holds it now.
    const QRect *holder = nullptr;
    // Starting from zero with a strict comparison means a screen without overlap is never chosen,
    // and on a tie the earlier one, the primary first, is kept.
    qint64 largest = 0;
    for (const QRect &screen : screens) {
        const QRect shared = screen.intersected(frame);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > largest) {
            largest = area;
            holder = &screen;
        }
    }
    if (holder)
        return fitInside(frame, *holder, minimum);
    // Off every screen: centred on the primary one.
    const QRect &primary = screens.first();
    // The first fit settles the size, which centring needs. The second pulls a frame that is
    // larger than the area back to its top-left corner.
    QRect moved = fitInside(frame, primary, minimum);
    moved.moveCenter(primary.center());
    return fitInside(moved, primary, minimum);
}

} // namespace WindowFrameAutosave
