/*
 * Covers given parts of a captured image with opaque grey. Each rectangle is clipped to the
 * captured area, scaled from view points to image pixels, widened to whole pixels and painted on a
 * copy, so the caller's image stays as it was.
 */
#include "capture/ExcludedRegionMask.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The smallest whole-pixel rectangle that covers rect.
QRect integralOutward(const QRectF &rect)
{
    const int left = static_cast<int>(std::floor(rect.left()));
    const int top = static_cast<int>(std::floor(rect.top()));
    const int right = static_cast<int>(std::ceil(rect.right()));
    const int bottom = static_cast<int>(std::ceil(rect.bottom()));
    // Edges at 10.2 and 20.1 become 10 and 21, a width of 11, so no partly covered pixel is left
    // out.
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

QImage ExcludedRegionMask::maskExcludedRegions(const QImage &image, const QList<QRectF> &rects,
                                               double width, double height, double inset)
{
    if (rects.isEmpty() || image.width() <= 0 || image.height() <= 0)
        return image;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (masked.isNull())
        return image;

    // The minimum of 1 keeps the divisions below from dividing by zero when the view is no larger
    // than its insets.
    const QRectF area(inset, inset, std::max(1.0, width - 2 * inset),
                      std::max(1.0, height - 2 * inset));
    // The scale comes from the image itself: a view 304 wide with inset 2 has an area of 300, so
    // an image 600 pixels wide gives 2.
    const double sx = masked.width() / area.width();
    const double sy = masked.height() / area.height();
    const QColor fill = QColor::fromRgbF(grey, grey, grey, 1);

    QPainter painter(&masked);
    for (const QRectF &rect : rects) {
        const QRectF covered = rect.intersected(area);
        if (covered.isEmpty())
            continue;
        // The rectangle in bitmap coordinates (origin bottom-left, y upwards), made whole.
        const double pixelHeight = sy * covered.height();
        // With scale 2, an image 400 high and an area starting at 2, a control at top 12 and
        // height 20 gets y = 400 - (20 + 40) = 340 here. Flipped back below, it starts at row 400
        // - (340 + 40) = 20.
        const QRect bitmapRect = integralOutward(
            QRectF(sx * (covered.left() - area.left()),
                   masked.height() - (sy * (covered.top() - area.top()) + pixelHeight),
                   sx * covered.width(), pixelHeight));
        // QImage rows run downwards.
        painter.fillRect(QRect(bitmapRect.x(),
                               masked.height() - (bitmapRect.y() + bitmapRect.height()),
                               bitmapRect.width(), bitmapRect.height()),
                         fill);
    }
    return masked;
}
