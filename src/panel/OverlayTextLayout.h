#pragma once

#include "panel/TranslationOverlayLayout.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

// Measures and draws overlay text with one text layout (bold system font, wrapping at word
// boundaries or anywhere, leading included), so what the fitting measured is what is drawn.
// Sizes and lengths are in pixels and may be fractional.
class OverlayTextLayout final : public OverlayTextMeasurer
{
public:
    OverlayTextLayout();
    ~OverlayTextLayout() override;

    BoldFontMetrics boldFontMetrics(const QString &text, double size) const override;
    double lineHeight(const QString &text, double size) const override;
    double wrappedHeight(const QString &text, double size, double width) const override;

    // Draws the text wrapped at textRect's width from its top-left corner: at most lineLimit
    // lines and no line below textRect's bottom (but always the first), the last one cut at the
    // tail with an ellipsis when text is left over. Returns the rectangles of the lines drawn.
    static QList<QRectF> draw(QPainter &painter, const QString &text, double size,
                              const QRectF &textRect, int lineLimit);

private:
    struct Shaped;
    // The last text measured, shaped once: one fit measures the same text at many sizes.
    Shaped &shaped(const QString &text) const;
    mutable std::unique_ptr<Shaped> m_shaped;
};
