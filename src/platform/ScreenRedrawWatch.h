#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QRect>

#include <cstdint>

// Watches what is drawn into one area of the screen (X Damage), on a connection of its own so its
// events never pass through the toolkit's queue. A grab uses it to wait until what lies beneath
// a hidden panel has been redrawn.
//
// Without a compositor every window that the hide exposes must repaint its part itself: the
// watch waits for each of them to draw after its exposure. With one, the compositor repaints
// the screen from the windows' own pixmaps: the watch waits for its drawing.
class ScreenRedrawWatch
{
public:
    // area in root-window pixels; ignoredWindow is the top-level window about to be hidden.
    // Without the Damage extension the watch watches nothing and its waits return at once.
    ScreenRedrawWatch(const QRect &area, uint32_t ignoredWindow, bool composited);
    ~ScreenRedrawWatch();
    ScreenRedrawWatch(const ScreenRedrawWatch &) = delete;
    ScreenRedrawWatch &operator=(const ScreenRedrawWatch &) = delete;

    // Call once the hidden window is off the screen: the clock of the waits starts.
    void windowHidden();
    // Returns once what lies beneath has been redrawn and nothing more was drawn for quietMs, or
    // after limitMs in all. Returns how long it waited, in milliseconds.
    int waitUntilRedrawn(int quietMs, int limitMs);

private:
    struct Watched
    {
        uint32_t damage = 0;
        QRect area; // in the watched window's own coordinates
        QList<uint32_t> listened; // the window and its children, for their exposures
        bool exposed = false;
        bool drawn = false; // since its last exposure
    };
    void watch(uint32_t window, const QRect &area);
    void listenForExposures(uint32_t window, const QRect &area, int depth);
    void watchExposedWindows(uint32_t ignoredWindow);
    // Reads the events that have arrived; true when one of them drew into the area.
    bool takeEvents();
    bool isRedrawn() const;

    QRect m_area;
    bool m_composited = false;
    QList<Watched> m_watched; // the root first, then the top-level windows the area shows
    QElapsedTimer m_clock; // from the hide on
    qint64 m_lastDrawnMs = -1;
};
