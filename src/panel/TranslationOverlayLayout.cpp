/*
 * Computes where a translated text goes and at what font size, line count and box height it is
 * drawn. The frame is settled first: its width comes from the text measured at the base size, then
 * the room down to the limit is worked out. The font fitting takes that inner width and room,
 * tries one line, and wraps or shrinks when the line is too wide. Its box height finally sets the
 * frame's height. No state is kept between calls; text measurements come from the measurer passed
 * in.
 */
#include "panel/TranslationOverlayLayout.h"

#include "settings/SettingsKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double autoSizeFactor = 0.9;
constexpr double smallestSize = 10;
constexpr double largestSize = 48;
constexpr double shrinkStep = 0.5;
// The vertical room kept around the text. It matches the 2 pixels that
// TranslationOverlayView::textRect() takes off at the top and at the bottom, so a change here
// needs the same change there.
constexpr double verticalAllowance = 4;
constexpr double oneLineAcceptance = 0.8;
constexpr int lineLimit = 4;
constexpr double sideMargin = 4;
constexpr double textPadding = 8; // 4 on each side
constexpr double widestFactor = 2.25;
constexpr double widestMinimum = 220;
constexpr double minimumBlockSide = 4;

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A size from outside (a layout rectangle, a measurement) that the arithmetic below can trust.
double nonNegative(double value)
{
    return std::max(finiteOr(value, 0), 0.0);
}

// The line count that fits a height, as the loop compares it; huge values stay comparable.
double linesIn(double height, double lineHeight)
{
    return std::floor((height - verticalAllowance) / lineHeight);
}

int clampedLines(double lines)
{
    // Clamps while still a double, because converting a value outside int's range would be
    // undefined behaviour.
    return static_cast<int>(std::clamp(lines, 1.0, double(lineLimit)));
}

// Line heights below one pixel would make the line counts meaningless.
double lineHeightAt(const OverlayTextMeasurer &measurer, const QString &text, double size)
{
    return std::max(finiteOr(measurer.lineHeight(text, size), 1), 1.0);
}

// A one-line box taller than the space down to the next block would cut its glyphs there: with
// automatic sizing the size shrinks in half-pixel steps until the line fits, never below 10.
double oneLineSizeFitting(const OverlayTextMeasurer &measurer, const QString &text, double size,
                          double boxLimit)
{
    // Tests the next step before taking it, so a size of 10.3 stays at 10.3 rather than dropping
    // to 9.8. The line may still be too tall when the loop ends at the lower bound.
    while (size - shrinkStep >= smallestSize
           && lineHeightAt(measurer, text, size) + verticalAllowance > boxLimit)
        size -= shrinkStep;
    return size;
}

double wrappedHeightAt(const OverlayTextMeasurer &measurer, const QString &text, double size,
                       double width)
{
    // An unusable measurement counts as text that fits nowhere.
    return finiteOr(nonNegative(measurer.wrappedHeight(text, size, width)),
                    std::numeric_limits<double>::max());
}
} // namespace

double baseOverlayFontSize(bool isAuto, double fixedSize, double blockHeight)
{
    // A block 20 high gives 18; one 8 high gives 7.2, raised to 10; one 60 high gives 54, lowered
    // to 48.
    if (isAuto)
        return std::min(std::max(autoSizeFactor * nonNegative(blockHeight), smallestSize),
                        largestSize);
    return Settings::overlayFontSizeFromValue(fixedSize);
}

OverlayFontFit fitOverlayFont(const QString &text, double blockHeight, double width,
                              double availableHeight, bool isAuto, double fixedSize,
                              const OverlayTextMeasurer &measurer)
{
    blockHeight = nonNegative(blockHeight);
    const double baseSize = baseOverlayFontSize(isAuto, fixedSize, blockHeight);
    const double innerWidth = std::max(finiteOr(width, 1), 1.0);
    // The limit is never below the source block's own height, even when the space passed in is
    // smaller.
    const double boxLimit = std::max(finiteOr(availableHeight, blockHeight), blockHeight);

    const OverlayTextMeasurer::BoldFontMetrics metrics = measurer.boldFontMetrics(text, baseSize);
    const double lineHeight = std::max(finiteOr(metrics.lineHeight, 1), 1.0);
    const double textWidth
        = finiteOr(nonNegative(metrics.width), std::numeric_limits<double>::max());

    if (textWidth <= innerWidth) {
        // A fixed size is not shrunk for height, so this box can exceed boxLimit;
        // layoutTranslationOverlay() caps the frame afterwards.
        if (!isAuto)
            return {1, baseSize, std::max(blockHeight, lineHeight + verticalAllowance)};
        const double size = oneLineSizeFitting(measurer, text, baseSize, boxLimit);
        return {1, size,
                std::max(blockHeight, lineHeightAt(measurer, text, size) + verticalAllowance)};
    }

    if (!isAuto) {
        const double wrapped = wrappedHeightAt(measurer, text, baseSize, innerWidth);
        // With a wrapped height of 70, lines of 22 and a limit of 60, the text needs 4 lines but
        // floor(56 / 22) = 2 fit. The box is then 2 × 22 + 4 = 48 high, unless the source block is
        // taller.
        const double needed = std::max(std::ceil(wrapped / lineHeight), 1.0);
        const double fitting = std::max(linesIn(boxLimit, lineHeight), 1.0);
        const int lines = clampedLines(std::min({needed, fitting, double(lineLimit)}));
        const double boxHeight
            = std::min(boxLimit,
                       std::max(blockHeight,
                                std::min(lineHeight * lines + verticalAllowance,
                                         std::ceil(wrapped) + verticalAllowance)));
        return {lines, baseSize, boxHeight};
    }

    // The size at which the text would just fit on one line.
    const double oneLineSize = innerWidth * baseSize / std::max(textWidth, 1.0);
    // One slightly smaller line is preferred to wrapping, as long as it keeps 80% of the base
    // size. At base size 20, a text 200 wide in a width of 180 gives 18, which passes the
    // threshold of 16; a text 300 wide gives 12 and goes on to the wrapping loop.
    if (oneLineSize >= std::max(oneLineAcceptance * baseSize, smallestSize)) {
        const double size
            = oneLineSizeFitting(measurer, text, std::min(oneLineSize, baseSize), boxLimit);
        return {1, size,
                std::max(blockHeight, lineHeightAt(measurer, text, size) + verticalAllowance)};
    }

    // Goes from large to small, so the first size that fits is the largest among the half-pixel
    // steps.
    for (double size = baseSize; size >= smallestSize; size -= shrinkStep) {
        const double sizeLineHeight = lineHeightAt(measurer, text, size);
        const double wrapped = wrappedHeightAt(measurer, text, size, innerWidth);
        const double needed = std::ceil(wrapped / sizeLineHeight);
        const double allowed
            = std::min(double(lineLimit), std::max(linesIn(boxLimit, sizeLineHeight), 1.0));
        // Both tests are needed: allowed is at least 1 even when the box is too short for a line,
        // and the height test then rejects that size.
        if (needed <= allowed && std::ceil(wrapped) + verticalAllowance <= boxLimit)
            return {clampedLines(needed), size,
                    std::max(blockHeight, std::ceil(wrapped) + verticalAllowance)};
    }

    // No size tried above fitted. The proportional size is used if it is above 10, otherwise 10,
    // with as many lines as the limit holds, from one to four.
    const double size = oneLineSizeFitting(
        measurer, text, std::max(smallestSize, std::min(oneLineSize, baseSize)), boxLimit);
    const double sizeLineHeight = lineHeightAt(measurer, text, size);
    const int lines = clampedLines(linesIn(boxLimit, sizeLineHeight));
    const double boxHeight
        = std::min(boxLimit, std::max(blockHeight, sizeLineHeight * lines + verticalAllowance));
    return {lines, size, boxHeight};
}

std::optional<TranslationOverlayLayout>
layoutTranslationOverlay(const QString &text, const QRectF &rect, std::optional<double> bottomLimit,
                         const QRectF &bounds, bool isAuto, double fixedSize,
                         const OverlayTextMeasurer &measurer)
{
    // Written as a negated "greater than" so that NaN sides are refused along with small ones.
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y())
        || !(rect.width() > minimumBlockSide && rect.height() > minimumBlockSide)
        || !std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return std::nullopt;

    const double baseSize = baseOverlayFontSize(isAuto, fixedSize, rect.height());
    const QRectF inset = bounds.adjusted(sideMargin, 0, -sideMargin, 0);
    QRectF frame = rect;
    // A panel no wider than its two margins leaves nothing to align to, so the source rectangle is
    // kept.
    if (inset.width() > 0) {
        const double natural
            = std::ceil(nonNegative(measurer.boldFontMetrics(text, baseSize).width)) + textPadding;
        // A source 80 wide may grow to max(180, 220) = 220, so a text with a natural width of 300
        // gets 220, provided the panel has that much room between its margins.
        const double widest = std::max(widestFactor * rect.width(), widestMinimum);
        const double width
            = std::min(inset.width(), std::max(rect.width(), std::min(natural, widest)));
        // Keeps the source's left edge where possible and moves left when the right side would
        // overflow. With margins at 4 and 404, a 220-wide frame starting at 250 moves to 184.
        // Since the width never exceeds the inset, the left margin holds too.
        const double x = std::min(inset.right() - width, std::max(rect.left(), inset.left()));
        frame = QRectF(x, rect.top(), width, rect.height());
    }

    const double innerWidth = std::max(frame.width() - textPadding, 1.0);
    const double limit
        = std::min(bounds.bottom(),
                   bottomLimit && std::isfinite(*bottomLimit) ? *bottomLimit : bounds.bottom());
    // The next block may begin above this one's bottom edge; the frame still keeps at least its
    // source height.
    const double availableHeight = std::max(limit - frame.top(), frame.height());

    // Passes the source's height, from which the fitting derives the same base size that the width
    // was measured with.
    const OverlayFontFit fit = fitOverlayFont(text, rect.height(), innerWidth, availableHeight,
                                              isAuto, fixedSize, measurer);
    frame.setHeight(std::min(availableHeight, fit.boxHeight));
    return TranslationOverlayLayout {frame, fit};
}
