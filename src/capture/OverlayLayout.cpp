#include "capture/OverlayLayout.h"

#include "capture/CaptureGeometry.h"
#include "engines/TextExcerpt.h"

#include <algorithm>
#include <cmath>

namespace {
// A block counts as below another when it starts no higher than this above the other's bottom.
constexpr double verticalTolerance = 2;
// Blocks must share more than this much width to limit each other.
constexpr double minimumOverlap = 4;
// The gap kept between an overlay and the block below it.
constexpr double gapAbove = 4;

bool containsPoint(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width()
        && point.y() >= rect.top() && point.y() < rect.top() + rect.height();
}

double maxX(const QRectF &rect)
{
    return rect.x() + rect.width();
}

double maxY(const QRectF &rect)
{
    return rect.y() + rect.height();
}
} // namespace

OverlayLayout OverlayLayout::make(const TextBlocks &blocks, const QStringList &translations,
                                  double width, double height, const QList<QRectF> &exclusionRects)
{
    const double aw = std::max(1.0, width - 2 * CaptureGeometry::inset);
    const double ah = std::max(1.0, height - 2 * CaptureGeometry::inset);

    OverlayLayout layout;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const TextBlock &block = blocks.at(i);
        const QString text = i < translations.size() ? translations.at(i) : block.text;
        if (text.isEmpty())
            continue;
        layout.copyList.append(text);
        // The box's origin is bottom-left; std::round rounds halves away from zero.
        const QRectF &box = block.normBox;
        const QRectF rect(std::round(aw * box.x()) + CaptureGeometry::inset,
                          std::round(ah * (1 - maxY(box))) + CaptureGeometry::inset,
                          std::round(aw * box.width()), std::round(ah * box.height()));
        const QPointF centre(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
        const bool excluded = std::any_of(
            exclusionRects.begin(), exclusionRects.end(),
            [&](const QRectF &exclusion) { return containsPoint(exclusion, centre); });
        if (!excluded)
            layout.placements.append({firstCharacters(text, maxPlacedCharacters), rect, 0});
    }

    for (Placement &placement : layout.placements) {
        const QRectF &c = placement.rect;
        double nextTop = height;
        bool below = false;
        for (const Placement &other : std::as_const(layout.placements)) {
            const QRectF &o = other.rect;
            const double overlap = std::min(maxX(c), maxX(o)) - std::max(c.x(), o.x());
            if (maxY(c) - verticalTolerance <= o.y() && overlap > minimumOverlap) {
                nextTop = below ? std::min(nextTop, o.y()) : o.y();
                below = true;
            }
        }
        placement.bottomLimit = std::max(maxY(c), std::min(height, nextTop - gapAbove));
        // Cells of a table, buttons side by side: the middle of the gap to a neighbour on the
        // same row bounds how far the overlay widens (keeping its side margin from it), so the
        // two overlays never cover each other.
        for (const Placement &other : std::as_const(layout.placements)) {
            const QRectF &o = other.rect;
            const double shared = std::min(maxY(c), maxY(o)) - std::max(c.y(), o.y());
            if (&other == &placement || shared <= 0.5 * std::min(c.height(), o.height()))
                continue;
            if (o.x() >= maxX(c))
                placement.rightLimit = std::min(placement.rightLimit, (maxX(c) + o.x()) / 2);
            else if (maxX(o) <= c.x())
                placement.leftLimit = std::max(placement.leftLimit, (maxX(o) + c.x()) / 2);
        }
    }
    return layout;
}
