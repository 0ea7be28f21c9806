/*
 * Computes the rectangles of a card top down: first the source text beside the star, then the
 * translation, then the action bar. Wrapping goes through layOut(), which both the measuring and
 * the drawing call, so a text drawn into its rectangle breaks at the lines it was measured with.
 * The heights that cardHeight() adds up and the steps the constructor takes down the card describe
 * the same stack, so a change to one needs the same change in the other. The row height adds the
 * outer room that the constructor then skips. buttonAt() tests the finished rectangles.
 */
#include "historywindow/HistoryRowLayout.h"

#include "widgets/PointFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// QTextLayout starts a new line only at a line separator.
QString withLineSeparators(QString text)
{
    // The pairs go first: replacing the line feeds first would break up each pair and leave a
    // stray carriage return at the end of the line.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lays the text out at that width; returns the height its lines take.
double layOut(QTextLayout &layout, double width)
{
    // Wrapping, cache and line positions are set here for both callers, so measured and drawn
    // lines cannot drift apart.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Keeps the shaped lines after endLayout(), which spares drawWrappedText() from shaping them
    // again.
    layout.setCacheEnabled(true);
    const double leading = QFontMetricsF(layout.font()).leading();
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        // Leading goes between lines, not above the first: three lines take three line heights and
        // two leadings.
        if (height > 0)
            height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // Rounded up so that the rectangles below start on whole steps and the last line is not cut
    // short.
    return std::ceil(height);
}

double innerWidth(double cardWidth)
{
    return std::max(1.0, cardWidth - 2 * HistoryRowLayout::cardPadding);
}

double sourceTextWidth(double cardWidth)
{
    // The star's column is kept free over the full height of the text. A 418 wide card has 394
    // inside its padding, less 8 spacing and 14 star, which leaves 372.
    return std::max(1.0,
                    innerWidth(cardWidth) - HistoryRowLayout::sourceRowSpacing
                        - HistoryRowLayout::starSize);
}

} // namespace

QFont HistoryRowLayout::sourceFont()
{
    return pointFont(14);
}

QFont HistoryRowLayout::translationFont()
{
    return pointFont(15, QFont::Medium);
}

QFont HistoryRowLayout::actionFont()
{
    return pointFont(11);
}

double HistoryRowLayout::wrappedTextHeight(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(withLineSeparators(text), font);
    return layOut(layout, width);
}

void HistoryRowLayout::drawWrappedText(QPainter &painter, const QString &text, const QFont &font,
                                       const QRectF &rect)
{
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, rect.width());
    layout.draw(&painter, rect.topLeft());
}

double HistoryRowLayout::actionBarHeight()
{
    return std::max(actionIconSize, std::ceil(QFontMetricsF(actionFont()).height()));
}

double HistoryRowLayout::actionButtonWidth(const QString &caption)
{
    // The advance is rounded up so that the caption fits: 30.2 becomes 31, and the button 12 + 4 +
    // 31 = 47 wide.
    return actionIconSize + captionSpacing
        + std::ceil(QFontMetricsF(actionFont()).horizontalAdvance(caption));
}

double HistoryRowLayout::cardHeight(const HistoryItem &item, double cardWidth)
{
    // A text lower than the star still gets the star's height, as in the constructor's step past
    // this row.
    const double source = std::max(
        starSize, wrappedTextHeight(item.originalText, sourceFont(), sourceTextWidth(cardWidth)));
    const double translation
        = wrappedTextHeight(item.translatedText, translationFont(), innerWidth(cardWidth));
    return cardPadding + source + stackSpacing + translation + stackSpacing + actionBarTopPadding
        + actionBarHeight() + cardPadding;
}

double HistoryRowLayout::rowHeight(const HistoryItem &item, double rowWidth, bool first, bool last)
{
    // A row that is both first and last gets the list padding twice: 12 + 10 + 10 = 32 on top of
    // its card.
    return cardHeight(item, rowWidth - 2 * sidePadding) + rowSpacing + (first ? listPadding : 0)
        + (last ? listPadding : 0);
}

HistoryRowLayout::HistoryRowLayout(const HistoryItem &item, const QRectF &rowRect, bool first,
                                   const Captions &captions)
{
    const double cardWidth = std::max(1.0, rowRect.width() - 2 * sidePadding);
    // Half of the row spacing lies above the card and half below, so two neighbours are 12 apart.
    // The card of the first row starts 6 + 10 = 16 below the row's top.
    const double top = rowRect.top() + rowSpacing / 2 + (first ? listPadding : 0);
    card = QRectF(rowRect.left() + sidePadding, top, cardWidth, cardHeight(item, cardWidth));

    const double left = card.left() + cardPadding;
    const double right = card.right() - cardPadding;
    double y = card.top() + cardPadding;
    const double sourceHeight
        = wrappedTextHeight(item.originalText, sourceFont(), sourceTextWidth(cardWidth));
    sourceText = QRectF(left, y, sourceTextWidth(cardWidth), sourceHeight);
    star = QRectF(right - starSize, y, starSize, starSize);
    y += std::max(starSize, sourceHeight) + stackSpacing;

    const double translationHeight
        = wrappedTextHeight(item.translatedText, translationFont(), innerWidth(cardWidth));
    translationText = QRectF(left, y, innerWidth(cardWidth), translationHeight);
    y += translationHeight + stackSpacing + actionBarTopPadding;

    const double barHeight = actionBarHeight();
    actionBar = QRectF(left, y, innerWidth(cardWidth), barHeight);
    // x is the right edge of the next button. With right at 422 and a 46 wide button, remove spans
    // 376 to 422 and the next one ends at 364. The calls below therefore run from the rightmost
    // button to the leftmost.
    double x = right;
    const auto placeFromTheRight = [&](const QString &caption) {
        const double width = actionButtonWidth(caption);
        x -= width;
        const QRectF rect(x, y, width, barHeight);
        x -= actionBarSpacing;
        return rect;
    };
    remove = placeFromTheRight(captions.remove);
    copyTranslated = placeFromTheRight(captions.copyTranslated);
    copyOriginal = placeFromTheRight(captions.copyOriginal);
}

QRectF HistoryRowLayout::buttonRect(Button button) const
{
    switch (button) {
    case Button::star:
        return star;
    case Button::copyOriginal:
        return copyOriginal;
    case Button::copyTranslated:
        return copyTranslated;
    case Button::remove:
        return remove;
    }
    // Reached only by a value outside the enum; the empty rectangle paints nothing.
    return {};
}

std::optional<HistoryRowLayout::Button> HistoryRowLayout::buttonAt(const QPointF &point) const
{
    // A few pixels of slack around each button, as small targets are hard to hit.
    constexpr double slack = 3;
    for (Button button :
         {Button::star, Button::copyOriginal, Button::copyTranslated, Button::remove}) {
        // Bar buttons are 12 apart and grow by 3 on each side, so 6 stay between them and no point
        // belongs to two of them.
        if (buttonRect(button).adjusted(-slack, -slack, slack, slack).contains(point))
            return button;
    }
    return std::nullopt;
}
