#pragma once

#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>

// What shows of a window manager's frame around another program's window: the title bar and
// borders, where it draws the window's title beside its buttons and icons.
struct WindowDecoration
{
    // In root-window pixels.
    QRegion region;
    QString title;
};

namespace WindowDecorations {
// The decorations inside area (root-window pixels), less what the windows above them cover.
// The panel's own window, hidden while the screen was grabbed, neither counts nor covers
// anything. Empty off X11 and where no window manager draws frames.
QList<WindowDecoration> within(const QRect &area, quint32 panelWindow);
} // namespace WindowDecorations
