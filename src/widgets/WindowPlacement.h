#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the program's windows open, and how they come to the front. The panel floats above
// every window, so a window opened under it would show only a strip around it.
namespace WindowPlacement {
// The gap left between a window placed beside the panel and the panel.
constexpr int gapToPanel = 12;
// A frame of the given size within area (the available area of the panel's screen): centred
// when that leaves the panel clear, otherwise beside the panel on the side of the area with the
// most room, centred along that side and kept within the area.
QRect frameClearOf(const QSize &size, const QRect &panel, const QRect &area);
// Moves a window that has not been shown yet onto the panel's screen, clear of the panel; a
// window shown before keeps the place the user left it at.
void placeClearOf(QWidget *window, const QWidget *panel);
// Restores the window from minimized, shows it, raises it and gives it the keyboard.
void bringToFront(QWidget *window);
} // namespace WindowPlacement
