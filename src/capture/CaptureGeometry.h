#pragma once

#include <QList>
#include <QRectF>
#include <QSize>

// The arithmetic of one capture, in the capture's own coordinate spaces: the panel's rectangles
// with the origin at the bottom-left of the primary display and y upwards; the windows and
// displays of the display space with the origin at the top-left of the primary display and y
// downwards.
class CaptureGeometry
{
public:
    // The capture is inset on every side so the panel's border never shows.
    static constexpr double inset = 2;

    // The panel's rectangle in the display space, inset: panelRect and windowFrame are the glass
    // view's and the window's rectangles (y upwards), windowOnScreen the window as the display
    // server places it (y downwards).
    static QRectF captureRect(const QRectF &panelRect, const QRectF &windowFrame,
                              const QRectF &windowOnScreen);

    struct DisplaySource
    {
        // 0 on success, otherwise the capture error code (-2: no display holds the centre,
        // -3: the rectangle does not lie on that one display).
        int errorCode = 0;
        qsizetype displayIndex = -1;
        // The rectangle in the display's own coordinates.
        QRectF sourceRect;
    };
    // The display that holds the rectangle's centre and the part of the rectangle on it; less
    // than a point past an edge is clipped away, more is an error.
    static DisplaySource displaySource(const QRectF &captureRect,
                                       const QList<QRectF> &displayFrames);

    // Whether any part of frame lies on one of the displays.
    static bool isOnAnyDisplay(const QRectF &frame, const QList<QRectF> &displayFrames);

    // Whole pixels at the display's point-to-pixel scale (never below 1).
    static double captureScale(double displayScale);
    static QSize pixelSize(const QRectF &sourceRect, double scale);
};
