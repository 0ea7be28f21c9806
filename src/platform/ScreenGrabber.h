#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QScreen>
#include <QSize>

#include <optional>

class QWidget;

// One display as the capture sees it: its frame in the display space (origin at the top-left of
// the primary display, y downwards) and its point-to-pixel scale.
struct GrabDisplay
{
    QRectF frame;
    double scale = 1;
    QPointer<QScreen> screen;
};

// The screen grab of the X11 desktop. Qt's global coordinates are converted here, so callers
// work in the display space and, for the panel's own rectangles, in the space with the origin
// at the bottom-left of the primary display and y upwards.
namespace ScreenGrabber {
// The rectangle of a window of this program in the display space, found by its native window
// id; none when the window is not mapped on the screen.
std::optional<QRectF> windowOnScreen(quint32 windowId);
QList<GrabDisplay> displays();
// Qt's global rectangle in the display space.
QRectF toDisplaySpace(const QRectF &globalRect);
// Qt's global rectangle (origin top-left, y downwards) with the origin at the bottom-left of the
// primary display and y upwards.
QRectF toBottomLeftOrigin(const QRectF &globalRect);
// One image of sourceRect (in the display's own coordinates) at pixelSize, without the panel:
// the panel is unmapped until what lies beneath it has redrawn (at most a quarter of a second)
// and mapped again right after the grab. A null image when the display
// gave none, and in a Wayland session, where the grab could not see the other programs.
QImage grab(const GrabDisplay &display, const QRectF &sourceRect, const QSize &pixelSize,
            QWidget *panel);
// The pixels of the root window that grab reads for sourceRect.
QRect rootArea(const GrabDisplay &display, const QRectF &sourceRect);
// Whether this session lets the program read the screen: an X11 display that can be grabbed.
// A Wayland session never does.
bool isCaptureAccessGranted();
// Starts the desktop's settings program; false when none is installed.
bool openDesktopSettings();
} // namespace ScreenGrabber
