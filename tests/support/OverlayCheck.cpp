/*
 * Lays translations over block rectangles through the real layout code, then measures the overlays
 * that result. The rectangles are first turned back into the normalized form the layout takes, and
 * its placements are added to the glass. Each overlay is then drawn to an image to find cut
 * glyphs, and its frame is compared with the panel's edges and the frames before it.
 */
#include "support/OverlayCheck.h"

#include "capture/CaptureGeometry.h"
#include "capture/OverlayLayout.h"
#include "panel/GlassView.h"
#include "panel/TranslationOverlayView.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr double tolerance = 0.5;

// Ink of the overlay's text that lands outside its frame when drawn without clipping.
bool runsPastItsFrame(const TranslationOverlayView &overlay)
{
    // The margin gives stray ink room to show; ink more than 24 pixels out falls off the canvas
    // and isn't seen. The extra pixel makes up for int() dropping a fraction.
    constexpr int margin = 24;
    const QRectF frame = overlay.layoutFrame();
    QImage canvas(int(frame.width()) + 2 * margin + 1, int(frame.height()) + 2 * margin + 1,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The braces end the painter before the pixels are read below.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing);
        overlay.paintText(painter, QPointF(margin, margin));
    }
    // The frame's corner was drawn at (24, 24), so this starts at 23.5. Pixel 23, with its centre
    // at 23.5, still counts as inside; pixel 22 doesn't.
    const QRectF inside(margin - tolerance, margin - tolerance, frame.width() + 2 * tolerance,
                        frame.height() + 2 * tolerance);
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Faint antialiasing at the very edge is not a cut glyph.
            if (qAlpha(row[x]) > 96 && !inside.contains(x + 0.5, y + 0.5))
                return true;
        }
    }
    return false;
}
} // namespace

OverlayFindings placeAndCheckOverlays(GlassView &glass, const QList<QRectF> &blockRects,
                                      const QStringList &translations)
{
    const double width = glass.width();
    const double height = glass.height();
    const double inset = CaptureGeometry::inset;
    const double aw = width - 2 * inset;
    const double ah = height - 2 * inset;
    TextBlocks blocks;
    // The vertical axis flips, so a rectangle's bottom edge becomes its origin. With an inset of 2
    // and a height of 204, a bottom at 52 gives 1 - 50 / 200 = 0.75.
    for (const QRectF &rect : blockRects) {
        // The recognizer's boxes: normalized to the captured area, origin bottom-left.
        blocks.append({QStringLiteral("source"),
                       QRectF((rect.x() - inset) / aw, 1 - (rect.bottom() - inset) / ah,
                              rect.width() / aw, rect.height() / ah)});
    }
    // Overlays of an earlier call would otherwise be counted again below.
    glass.clearOverlays();
    const OverlayLayout layout = OverlayLayout::make(blocks, translations, width, height, {});
    for (const OverlayLayout::Placement &placement : layout.placements)
        glass.addTranslationOverlay(placement.text, placement.rect, placement.bottomLimit,
                                    placement.leftLimit, placement.rightLimit);

    OverlayFindings findings;
    QList<QRectF> frames;
    for (const QPointer<QWidget> &view : glass.overlayViews()) {
        const auto *overlay = qobject_cast<const TranslationOverlayView *>(view.data());
        // Skips views of another type and those already deleted, whose QPointer is null.
        if (!overlay)
            continue;
        ++findings.overlays;
        const QRectF frame = overlay->layoutFrame();
        findings.clipped += runsPastItsFrame(*overlay);
        // The top edge isn't part of this test. An overlay past several edges still adds just 1.
        findings.outside += frame.left() < 4 - tolerance || frame.right() > width - 4 + tolerance
            || frame.bottom() > height + tolerance;
        // frames holds only the overlays before this one, so each pair is counted once: three that
        // all overlap give 3.
        for (const QRectF &other : std::as_const(frames)) {
            const QRectF shared = frame.intersected(other);
            findings.overlapping += shared.width() > tolerance && shared.height() > tolerance;
        }
        frames.append(frame);
    }
    return findings;
}
