#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

class GlassView;

// What a user would see wrong in the overlays of one capture.
struct OverlayFindings
{
    int overlays = 0;
    int clipped = 0; // overlays whose glyphs run past their own frame, where the widget cuts them
    int outside = 0; // overlays whose frame leaves the panel's 4-pixel side margins or its bottom
    int overlapping = 0; // pairs of overlays whose frames share more than half a pixel
};

// Places one translation over each block rectangle (glass view coordinates) on the glass as a
// capture does, bottom limits included, and looks at what was drawn.
OverlayFindings placeAndCheckOverlays(GlassView &glass, const QList<QRectF> &blockRects,
                                      const QStringList &translations);
