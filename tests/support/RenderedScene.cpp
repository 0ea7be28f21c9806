/*
 * Paints test pictures and notes, for each text line drawn, the text and its box in truth. Callers
 * give positions in logical units, while the boxes are in the canvas's real pixels, so the two
 * differ once the device pixel ratio is not 1. editDistance() stands apart and counts how far two
 * texts differ.
 */
#include "support/RenderedScene.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

// A 480x280 scene at ratio 2 gets 960x560 pixels; with the ratio set on the canvas, painters still
// work in 480x280 coordinates.
RenderedScene::RenderedScene(QSize size, const QColor &background, qreal devicePixelRatio)
    : canvas(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied)
{
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(background);
}

void RenderedScene::fillRect(const QRect &rect, const QColor &colour, int radius)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

void RenderedScene::outlineRect(const QRect &rect, const QColor &colour, int radius)
{
    QPainter painter(&canvas);
    painter.setPen(colour);
    // Square corners are drawn without antialiasing, which keeps the border's pixels in the plain
    // colour.
    if (radius == 0) {
        painter.drawRect(rect);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Through the pixels' centres, so the straight sides stay one pixel wide.
    painter.drawRoundedRect(QRectF(rect).translated(0.5, 0.5), radius, radius);
}

void RenderedScene::drawLine(const QLine &line, const QColor &colour)
{
    QPainter painter(&canvas);
    painter.setPen(colour);
    painter.drawLine(line);
}

QRect RenderedScene::addLine(const QString &text, QPoint topLeft, int pixelSize,
                             const QColor &colour, const QString &family, QFont::Weight weight,
                             QFont::HintingPreference hinting)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(hinting);
    const QFontMetrics metrics(font);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    // drawText() places text by its baseline, so the ascent is added: top 40 with ascent 15 gives
    // 55.
    const QPoint baseline(topLeft.x(), topLeft.y() + metrics.ascent());
    painter.drawText(baseline, text);
    // The bounds in the image's pixels, measured with the font at that size.
    const qreal ratio = canvas.devicePixelRatio();
    QFont pixelFont = font;
    pixelFont.setPixelSize(qRound(pixelSize * ratio));
    // tightBoundingRect() is relative to the text's origin, so the box is moved by the scaled
    // baseline: (10, 55) at ratio 2 becomes (20, 110).
    const QPoint pixelBaseline = (QPointF(baseline) * ratio).toPoint();
    truth.append({text, QFontMetrics(pixelFont).tightBoundingRect(text).translated(pixelBaseline)});
    return truth.last().box;
}

// Sets each character on a fixed grid, as a terminal does, instead of letting the fonts' own
// advances decide where the next one goes.
QRect RenderedScene::addTerminalLine(const QString &text, QPoint topLeft, int pixelSize,
                                     const QColor &colour, bool fullWidthCells)
{
    const qreal ratio = canvas.devicePixelRatio();
    auto font = [pixelSize](const QString &family, qreal scale) {
        QFont f(family);
        f.setPixelSize(qRound(pixelSize * scale));
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    };
    const QFont wide = font(QStringLiteral("Noto Sans Mono CJK TC"), 1);
    const QFont narrow = fullWidthCells ? wide : font(QStringLiteral("DejaVu Sans Mono"), 1);
    // The grid step is one narrow character. With fullWidthCells it is a whole CJK advance, so at
    // an advance of 16 a Latin letter takes 16 pixels and a CJK character 32.
    const int cell = fullWidthCells ? QFontMetrics(wide).horizontalAdvance(QChar(0x4E2D))
                                    : QFontMetrics(narrow).horizontalAdvance(QLatin1Char('M'));
    // The larger ascent gives both fonts one common baseline and keeps the taller one below
    // topLeft.
    const int baseline
        = topLeft.y() + std::max(QFontMetrics(narrow).ascent(), QFontMetrics(wide).ascent());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(colour);
    QRect bounds;
    int x = topLeft.x();
    // Going by code points keeps a surrogate pair together as one character in one place.
    for (const uint c : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        // The last range ends at U+FF60 because the half-width katakana that follow take a single
        // cell.
        const bool isWide = (c >= 0x1100 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
            || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
        painter.setFont(isWide ? wide : narrow);
        painter.drawText(QPoint(x, baseline), character);
        const QFont pixelFont = font(isWide ? wide.family() : narrow.family(), ratio);
        // A blank moves x on but adds nothing to the bounds; a line of blanks alone records an
        // empty box.
        if (!character.trimmed().isEmpty())
            bounds |= QFontMetrics(pixelFont).tightBoundingRect(character).translated(
                (QPointF(x, baseline) * ratio).toPoint());
        x += isWide ? 2 * cell : cell;
    }
    truth.append({text, bounds});
    return bounds;
}

// Levenshtein distance in code points, with one row of the table kept: row[j] is the cost of
// turning the part of a read so far into the first j characters of b. "cat" and "cut" give 1.
int editDistance(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4(), y = b.toUcs4();
    std::vector<int> row(y.size() + 1);
    // From an empty a, reaching j characters takes j insertions; with a empty this row is already
    // the answer.
    for (qsizetype j = 0; j <= y.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= y.size(); ++j) {
            // The old row[j] is the next column's diagonal, so it is saved before being
            // overwritten.
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return row[y.size()];
}
