#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QRect>

#include <cstdint>

// Watches what is drawn into one area of the screen (X Damage), on a connection of its own so its
// events never pass through the toolkit's queue. A grab uses it to wait until what lies beneath
// a hidden panel has been redrawn.
//
// Without a compositor every window that the area exposes must repaint its part itself: the
// watch waits for each of them. With one, the compositor repaints the screen from the windows'
// own pixmaps: the watch waits for its drawing.
class ScreenRedrawWatch
{
public:
    // area in root-window pixels; ignoredWindow is the top-level window about to be hidden.
    // Without the Damage extension the watch watches nothing and its waits return at once.
    ScreenRedrawWatch(const QRect &area, uint32_t ignoredWindow, bool composited);
    ~ScreenRedrawWatch();
    ScreenRedrawWatch(const ScreenRedrawWatch &) = delete;
    ScreenRedrawWatch &operator=(const ScreenRedrawWatch &) = delete;

    // Call once the hidden window is off the screen: forgets the server's own fill of the
    // exposed backgrounds, drawn before the windows' programs have even heard of the exposure.
    void windowHidden();
    // Returns once what lies beneath has been redrawn and nothing more was drawn for quietMs, or
    // after limitMs in all. Returns how long it waited, in milliseconds.
    int waitUntilRedrawn(int quietMs, int limitMs);

private:
    struct Watched
    {
        uint32_t damage = 0;
        uint32_t window = 0;
        QRect area; // in the window's own coordinates
        bool drawn = false;
    };
    void watch(uint32_t window, const QRect &area);
    void watchExposedWindows(uint32_t ignoredWindow);
    // Reads the events that have arrived; true when one of them drew into the area.
    bool takeEvents();

    QRect m_area;
    bool m_composited = false;
    QList<Watched> m_watched; // the root first
    QElapsedTimer m_clock; // from the hide on
    qint64 m_lastDrawnMs = -1;
};
