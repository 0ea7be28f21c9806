/*
 * Turns the panel's position into the rectangle to capture, then into one display's own
 * coordinates and a size in whole pixels. captureRect changes from y upwards to y downwards,
 * displaySource picks the display and rejects a rectangle that leaves it, and captureScale and
 * pixelSize give the bitmap size. The functions keep no state, and failures come back as codes in
 * the result.
 */
#include "capture/CaptureGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// A rectangle holds its minimum edges but not its maximum ones, so a point on the border
// between two displays belongs to exactly one.
bool holds(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}
} // namespace

QRectF CaptureGeometry::captureRect(const QRectF &panelRect, const QRectF &windowFrame,
                                    const QRectF &windowOnScreen)
{
    // QRectF::bottom() is the largest y whichever way y runs.
    const double x = panelRect.left() - windowFrame.left() + windowOnScreen.left();
    // The distance from the window's top edge to the panel's is the same in both spaces. With a
    // window top at 500, a panel top at 480 and the window placed at y 50, the panel starts at 500
    // - 480 + 50 = 70, or 72 after the inset.
    const double y = windowFrame.bottom() - panelRect.bottom() + windowOnScreen.top();
    return QRectF(x + inset, y + inset, panelRect.width() - 2 * inset,
                  panelRect.height() - 2 * inset);
}

CaptureGeometry::DisplaySource CaptureGeometry::displaySource(const QRectF &captureRect,
                                                              const QList<QRectF> &displayFrames)
{
    DisplaySource source;
    const QPointF centre = captureRect.center();
    // Where display frames overlap, the first one in the list wins.
    const auto display = std::find_if(displayFrames.cbegin(), displayFrames.cend(),
                                      [&](const QRectF &frame) { return holds(frame, centre); });
    if (display == displayFrames.cend()) {
        source.errorCode = -2;
        return source;
    }
    const QRectF local = captureRect.translated(-display->topLeft());
    const QRectF clipped = local.intersected(QRectF(QPointF(0, 0), display->size()));
    // A left edge at -0.5 loses half a point and passes; at -1 the width differs by a full point
    // and the capture fails with -3.
    if (clipped.isEmpty() || std::abs(clipped.width() - local.width()) >= 1
        || std::abs(clipped.height() - local.height()) >= 1) {
        source.errorCode = -3;
        return source;
    }
    source.displayIndex = display - displayFrames.cbegin();
    source.sourceRect = clipped;
    return source;
}

bool CaptureGeometry::isOnAnyDisplay(const QRectF &frame, const QList<QRectF> &displayFrames)
{
    // Frames that merely share an edge do not intersect.
    return std::any_of(displayFrames.cbegin(), displayFrames.cend(),
                       [&](const QRectF &display) { return display.intersects(frame); });
}

double CaptureGeometry::captureScale(double displayScale)
{
    return std::max(1.0, displayScale);
}

QSize CaptureGeometry::pixelSize(const QRectF &sourceRect, double scale)
{
    // Rounding up keeps a partly covered pixel: 100.5 points at scale 1.5 are 150.75, so 151
    // pixels. The minimum of 1 keeps the size valid for an empty rectangle.
    return QSize(std::max(1, static_cast<int>(std::ceil(scale * sourceRect.width()))),
                 std::max(1, static_cast<int>(std::ceil(scale * sourceRect.height()))));
}
