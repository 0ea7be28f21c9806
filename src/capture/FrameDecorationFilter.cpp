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

// The characters a person compares: compatibility forms and case folded, spaces left out.
QList<uint> comparable(const QString &text)
{
    QList<uint> characters;
    for (const uint c : text.normalized(QString::NormalizationForm_KC).toCaseFolded().toUcs4()) {
        if (!QChar::isSpace(c))
            characters.append(c);
    }
    return characters;
}

bool isTitle(const QList<uint> &line, const QList<uint> &title)
{
    const auto inTitle
        = std::count_if(line.begin(), line.end(), [&title](uint c) { return title.contains(c); });
    return !line.isEmpty() && 2 * inTitle >= line.size();
}
} // namespace

namespace FrameDecorationFilter {

QList<RecognizedLine> filter(const QList<RecognizedLine> &lines,
                             const QList<WindowDecoration> &decorations, const QRect &area)
{
    QList<RecognizedLine> kept;
    for (const RecognizedLine &line : lines) {
        const QRect box = onScreen(line.normBox, area);
        const qint64 size = qint64(box.width()) * box.height();
        const auto on = std::find_if(
            decorations.begin(), decorations.end(), [&](const WindowDecoration &decoration) {
                return 2 * areaOf(decoration.region.intersected(box)) > size;
            });
        if (on == decorations.end()) {
            kept.append(line);
            continue;
        }
        const QList<uint> read = comparable(line.text);
        const QList<uint> title = comparable(on->title);
        if (!isTitle(read, title))
            continue;
        const bool whole = 4 * std::abs(read.size() - title.size()) <= title.size();
        kept.append({whole ? on->title.simplified() : line.text, line.normBox});
    }
    return kept;
}

} // namespace FrameDecorationFilter
