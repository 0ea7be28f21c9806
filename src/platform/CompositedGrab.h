#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

// Where a compositing manager runs, every window draws into an off-screen pixmap of its own and
// the screen is composed from those. The area beneath the panel can be composed the same way,
// from the pixmaps of the windows there, so the panel need not leave the screen and nothing
// waits for other programs to repaint.
namespace CompositedGrab {
// The image of area (root-window pixels) as the screen shows it without the window leftOut (the
// panel's frame), in stacking order with translucent windows blended. Null when the windows
// left do not cover the whole area (the desktop shows through) or a window's pixmap cannot be
// read (no compositor redirects it, an unknown pixel format): the caller then grabs the screen.
QImage beneath(const QRect &area, uint32_t leftOut);
} // namespace CompositedGrab
