#pragma once

#include <QRect>
#include <QRgb>

#include <atomic>
#include <thread>

// A window of another program, as far as this one can tell: on its own X connection and served
// by its own thread, it fills itself with one colour only some time after each exposure, on a
// white ground that the server paints at once, as a slow program repaints.
class SlowRepaintWindow
{
public:
    SlowRepaintWindow(const QRect &geometry, QRgb colour, int delayMs);
    ~SlowRepaintWindow();
    SlowRepaintWindow(const SlowRepaintWindow &) = delete;
    SlowRepaintWindow &operator=(const SlowRepaintWindow &) = delete;

    // How many times it has painted itself.
    int paints() const { return m_paints; }

private:
    void serve();

    QRect m_geometry;
    QRgb m_colour;
    int m_delayMs;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_paints {0};
    std::thread m_thread;
};
