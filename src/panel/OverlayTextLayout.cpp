#include "panel/OverlayTextLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace {
// Qt rounds font sizes to whole pixels. Overlay text is laid out at this many times its size
// (rounded down, so never wider than asked) and drawn scaled back, which keeps the half-pixel
// steps and proportional sizes of the fitting real.
constexpr double layoutScale = 16;

QFont boldLayoutFont(double size)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::floor(size * layoutScale))));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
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

QRectF toPanel(const QRectF &layoutRect, const QPointF &origin)
{
    return QRectF(origin + layoutRect.topLeft() / layoutScale, layoutRect.size() / layoutScale);
}
} // namespace

QFont systemFontOfSize(double size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(std::isfinite(size) ? size : 1))));
    font.setWeight(weight);
    return font;
}

OverlayTextMeasurer::BoldFontMetrics OverlayTextLayout::boldFontMetrics(const QString &text,
                                                                        double size) const
{
    QTextLayout layout(layoutText(text), boldLayoutFont(size));
    const UnwrappedLines lines = layOutUnwrapped(layout);
    return {std::ceil(lines.tallest / layoutScale), std::ceil(lines.widest / layoutScale)};
}

double OverlayTextLayout::lineHeight(const QString &text, double size) const
{
    QTextLayout layout(layoutText(text), boldLayoutFont(size));
    return std::ceil(layOutUnwrapped(layout).tallest / layoutScale);
}

double OverlayTextLayout::wrappedHeight(const QString &text, double size, double width) const
{
    QTextLayout layout(layoutText(text), boldLayoutFont(size));
    return layOut(layout, width * layoutScale) / layoutScale;
}

QList<QRectF> OverlayTextLayout::draw(QPainter &painter, const QString &text, double size,
                                      const QRectF &textRect, int lineLimit)
{
    const QFont font = boldLayoutFont(size);
    const QString laidOutText = layoutText(text);
    const double width = textRect.width() * layoutScale;
    QTextLayout layout(laidOutText, font);
    layOut(layout, width);

    int shown = std::min(std::max(lineLimit, 1), layout.lineCount());
    while (shown > 1 && layout.lineAt(shown - 1).rect().bottom() > textRect.height() * layoutScale)
        --shown;

    painter.save();
    painter.translate(textRect.topLeft());
    painter.scale(1 / layoutScale, 1 / layoutScale);
    QList<QRectF> drawn;
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i < shown - 1 || shown == layout.lineCount()) {
            line.draw(&painter, QPointF());
            drawn.append(toPanel(line.naturalTextRect(), textRect.topLeft()));
            continue;
        }
        // The last line shown carries the rest of the text, cut at the tail to fit.
        QString rest = laidOutText.mid(line.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        QTextLayout tail(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width), font);
        layOut(tail, width);
        if (tail.lineCount() == 0)
            continue;
        const QPointF origin(0, line.y());
        tail.lineAt(0).draw(&painter, origin);
        drawn.append(
            toPanel(tail.lineAt(0).naturalTextRect().translated(origin), textRect.topLeft()));
    }
    painter.restore();
    return drawn;
}
