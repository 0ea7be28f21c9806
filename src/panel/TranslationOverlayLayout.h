#pragma once

#include <QRectF>
#include <QString>

#include <optional>

// The measurements the overlay's text fitting needs, all with the bold system font of the
// given size (in pixels). One implementation measures real fonts (OverlayTextLayout); tests
// hand in deterministic ones.
class OverlayTextMeasurer
{
public:
    struct BoldFontMetrics
    {
        double lineHeight = 0; // ceil(ascent + descent + leading)
        double width = 0; // ceil(width of the text laid out on one line)
    };

    virtual ~OverlayTextMeasurer() = default;
    virtual BoldFontMetrics boldFontMetrics(const QString &text, double size) const = 0;
    // The height of one line of this text: the font's, or taller where the text's characters
    // come from a fallback font (CJK glyphs beside a Latin system font).
    virtual double lineHeight(const QString &text, double size) const = 0;
    // Height of the text wrapped into the given width, unlimited height, leading included.
    virtual double wrappedHeight(const QString &text, double size, double width) const = 0;
};

// How one translation is shown: its line limit, font size and the height the text needs.
struct OverlayFontFit
{
    int lines = 1;
    double fontSize = 0;
    double boxHeight = 0;
};

// The starting font size: 0.9 × the block's height with automatic sizing (at least 10),
// otherwise the fixed size (22 when not above 0, at least 12); never above 48.
double baseOverlayFontSize(bool isAuto, double fixedSize, double blockHeight);

// Chooses the font size and line count so the translation fits the space of its source: one
// line when it fits, else (fixed size) wrap at that size, else (automatic) a proportional one-line
// shrink, else shrink in half-pixel steps down to 10 allowing up to four lines, else the
// smallest fallback, which the drawing truncates.
OverlayFontFit fitOverlayFont(const QString &text, double blockHeight, double width,
                              double availableHeight, bool isAuto, double fixedSize,
                              const OverlayTextMeasurer &measurer);

// Where one overlay goes on the panel and how its text is fitted.
struct TranslationOverlayLayout
{
    QRectF frame; // the overlay's frame in the glass view
    OverlayFontFit fit;
};

// Lays out the overlay of one translated block: widened beyond a narrow source up to its
// natural width, kept 4 pixels inside the panel's sides, grown downwards no further than
// bottomLimit (or the panel's bottom). Nothing for a block of 4 pixels or less either way.
std::optional<TranslationOverlayLayout>
layoutTranslationOverlay(const QString &text, const QRectF &rect, std::optional<double> bottomLimit,
                         const QRectF &bounds, bool isAuto, double fixedSize,
                         const OverlayTextMeasurer &measurer);
