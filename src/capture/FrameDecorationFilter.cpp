#include "capture/FrameDecorationFilter.h"

#include <algorithm>

namespace {
qint64 areaOf(const QRegion &region)
{
    qint64 total = 0;
    for (const QRect &rect : region)
        total += qint64(rect.width()) * rect.height();
    return total;
}

QRect onScreen(const QRectF &normBox, const QRect &area)
{
    return QRectF(area.x() + normBox.x() * area.width(),
                  area.y() + (1.0 - normBox.y() - normBox.height()) * area.height(),
                  normBox.width() * area.width(), normBox.height() * area.height())
        .toAlignedRect();
}

bool isTitle(const QString &text, const QString &title)
{
    const QString folded = title.normalized(QString::NormalizationForm_KC).toCaseFolded();
    int characters = 0;
    int inTitle = 0;
    for (const uint c : text.normalized(QString::NormalizationForm_KC).toCaseFolded().toUcs4()) {
        if (QChar::isSpace(c))
            continue;
        ++characters;
        inTitle += folded.contains(QChar::fromUcs4(c));
    }
    return characters > 0 && 2 * inTitle >= characters;
}
} // namespace

namespace FrameDecorationFilter {

QList<RecognizedLine> withoutFrameMarks(const QList<RecognizedLine> &lines,
                                        const QList<WindowDecoration> &decorations,
                                        const QRect &area)
{
    QList<RecognizedLine> kept;
    for (const RecognizedLine &line : lines) {
        const QRect box = onScreen(line.normBox, area);
        const qint64 size = qint64(box.width()) * box.height();
        const bool mark = std::any_of(
            decorations.begin(), decorations.end(), [&](const WindowDecoration &decoration) {
                return 2 * areaOf(decoration.region.intersected(box)) > size
                    && !isTitle(line.text, decoration.title);
            });
        if (!mark)
            kept.append(line);
    }
    return kept;
}

} // namespace FrameDecorationFilter
