#include "panel/OverlayTextLayout.h"

#include "widgets/PointFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Every size is laid out with one font of this size, scaled to the size wanted: Qt rounds font
// sizes to whole pixels, and without hinting the layout scales exactly, so the half-pixel steps
// and proportional sizes of the fitting stay real, and every measurement shares one font.
constexpr double referenceSize = 256;

QFont boldReferenceFont()
{
    QFont font = pointFont(referenceSize, QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Layout units per pixel at the given size.
double layoutScale(double size)
{
    return referenceSize / std::max(std::isfinite(size) ? size : 1.0, 1.0);
}

// Line breaks in a translation are kept as line breaks of the layout.
QString layoutText(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return result;
}

double fontLineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent() + metrics.leading();
}

struct UnwrappedLines
{
    double widest = 0;
    double tallest = 0;
};

// Lays the text out without wrapping (each line runs to the next line break), in layout units.
UnwrappedLines layOutUnwrapped(QTextLayout &layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    UnwrappedLines result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max() / 256.0);
        result.widest = std::max(result.widest, line.naturalTextWidth());
        result.tallest = std::max(result.tallest, line.ascent() + line.descent() + line.leading());
    }
    layout.endLayout();
    result.tallest = std::max(result.tallest, fontLineHeight(layout.font()));
    return result;
}

// Lays the text out in lines of the given width (layout units), stacked from y 0; returns the
// total height in layout units.
double layOut(QTextLayout &layout, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeading | Qt::AlignTop);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

QRectF toPanel(const QRectF &layoutRect, const QPointF &origin, double scale)
{
    return QRectF(origin + layoutRect.topLeft() / scale, layoutRect.size() / scale);
}
} // namespace

struct OverlayTextLayout::Shaped
{
    explicit Shaped(const QString &text)
        : text(text)
        , layout(layoutText(text), boldReferenceFont())
        , unwrapped(layOutUnwrapped(layout))
    { }

    QString text;
    QTextLayout layout;
    UnwrappedLines unwrapped;
};

OverlayTextLayout::OverlayTextLayout() = default;
OverlayTextLayout::~OverlayTextLayout() = default;

OverlayTextLayout::Shaped &OverlayTextLayout::shaped(const QString &text) const
{
    if (!m_shaped || m_shaped->text != text)
        m_shaped = std::make_unique<Shaped>(text);
    return *m_shaped;
}

OverlayTextMeasurer::BoldFontMetrics OverlayTextLayout::boldFontMetrics(const QString &text,
                                                                        double size) const
{
    const UnwrappedLines &lines = shaped(text).unwrapped;
    const double scale = layoutScale(size);
    return {std::ceil(lines.tallest / scale), std::ceil(lines.widest / scale)};
}

double OverlayTextLayout::lineHeight(const QString &text, double size) const
{
    return std::ceil(shaped(text).unwrapped.tallest / layoutScale(size));
}

double OverlayTextLayout::wrappedHeight(const QString &text, double size, double width) const
{
    const double scale = layoutScale(size);
    return layOut(shaped(text).layout, width * scale) / scale;
}

QList<QRectF> OverlayTextLayout::draw(QPainter &painter, const QString &text, double size,
                                      const QRectF &textRect, int lineLimit)
{
    const QFont font = boldReferenceFont();
    const double scale = layoutScale(size);
    const QString laidOutText = layoutText(text);
    const double width = textRect.width() * scale;
    QTextLayout layout(laidOutText, font);
    layOut(layout, width);

    int shown = std::min(std::max(lineLimit, 1), layout.lineCount());
    while (shown > 1 && layout.lineAt(shown - 1).rect().bottom() > textRect.height() * scale)
        --shown;

    // A single line taller than the text's room (the smallest size on dense text) sits in the
    // middle of it: what it loses is the empty room above and below the glyphs, not their ink.
    const double lift = shown == 1 && layout.lineCount() > 0
        ? std::min(0.0, (textRect.height() * scale - layout.lineAt(0).height()) / 2)
        : 0;
    const QPointF origin = textRect.topLeft() + QPointF(0, lift / scale);
    painter.save();
    painter.translate(origin);
    painter.scale(1 / scale, 1 / scale);
    QList<QRectF> drawn;
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i < shown - 1 || shown == layout.lineCount()) {
            line.draw(&painter, QPointF());
            drawn.append(toPanel(line.naturalTextRect(), origin, scale));
            continue;
        }
        // The last line shown carries the rest of the text, cut at the tail to fit.
        QString rest = laidOutText.mid(line.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        QTextLayout tail(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width), font);
        layOut(tail, width);
        if (tail.lineCount() == 0)
            continue;
        const QPointF lineOrigin(0, line.y());
        tail.lineAt(0).draw(&painter, lineOrigin);
        drawn.append(
            toPanel(tail.lineAt(0).naturalTextRect().translated(lineOrigin), origin, scale));
    }
    painter.restore();
    return drawn;
}
