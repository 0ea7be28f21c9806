#pragma once

#include "panel/PassThroughContainerView.h"
#include "panel/TranslationOverlayLayout.h"

#include <optional>

// One translated text on the glass, over the place its source was recognized: white, bold,
// shadowed, on a dark translucent backing that covers the source. Its container never takes
// mouse events, so presses reach the glass.
class TranslationOverlayView : public PassThroughContainerView
{
    Q_OBJECT
public:
    TranslationOverlayView(const QString &text, const TranslationOverlayLayout &layout,
                           QWidget *parent = nullptr);

    // The overlay of one block on a panel of the given bounds, with the settings' font sizing;
    // nothing for a block too small to carry one.
    static TranslationOverlayView *create(const QString &text, const QRectF &rect,
                                          std::optional<double> bottomLimit, const QRectF &bounds);

    QString text() const { return m_text; }
    const OverlayFontFit &fit() const { return m_layout.fit; }
    QRectF layoutFrame() const { return m_layout.frame; }
    // The text's rectangle inside the overlay: 4 pixels in from the sides, 2 from top and bottom.
    QRectF textRect() const;
    // Draws the text with its top-left corner at origin, unclipped; returns the lines' rectangles.
    QList<QRectF> paintText(QPainter &painter, const QPointF &origin) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TranslationOverlayLayout m_layout;
};
