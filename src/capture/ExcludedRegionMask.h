#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

// Paints the panel's own controls out of a capture, so their labels are never read as text.
class ExcludedRegionMask
{
public:
    // The grey that covers an excluded region.
    static constexpr double grey = 0.18;

    // rects are in the glass view's coordinates (origin top-left, y downwards); the image covers
    // the view's area of size width x height inset by inset on every side, at any pixel scale.
    // Returns the image unchanged when there is nothing to paint.
    static QImage maskExcludedRegions(const QImage &image, const QList<QRectF> &rects, double width,
                                      double height, double inset);
};
