#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>

// What one capture takes from the panel on the main thread when it starts; the later stages use
// only these values, never the views.
struct CaptureRequest
{
    int generation = 0;
    // The glass view and the panel window, origin at the bottom-left of the primary display,
    // y upwards.
    QRectF panelRect;
    QRectF windowFrame;
    quint32 windowNumber = 0;
    // The glass view's size.
    QSizeF size;
    // The panel's own controls, in the glass view's coordinates (origin top-left, y downwards).
    QList<QRectF> exclusionRects;
    // The grabbed area in root-window pixels, known once the grab is done.
    QRect screenArea;
};
