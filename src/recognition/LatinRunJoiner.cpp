#include "recognition/LatinRunJoiner.h"

#include <algorithm>

namespace LatinRunJoiner {

namespace {
// On one row: most of the lower box's height lies within the higher one's band.
bool sameRow(const QRect &a, const QRect &b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return overlap * 10 >= std::min(a.height(), b.height()) * 6;
}

// A monospace word space with its glyphs' side bearings: about one character, no more. A word
// without ascenders or descenders ("a", "una") is only as tall as its small letters, so the
// row's height is the height of the capture's typical line when that is taller.
bool closeEnough(const QRect &left, const QRect &right, int typicalHeight)
{
    const int gap = right.left() - left.right() - 1;
    return gap >= 0 && gap <= std::max({left.height(), right.height(), typicalHeight}) + 2;
}

int medianHeight(const QList<QRect> &boxes)
{
    if (boxes.isEmpty())
        return 0;
    QList<int> heights;
    for (const QRect &box : boxes)
        heights.append(box.height());
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

// The boxes' indices in groups, each a run of Latin neighbours on one row, in reading order.
QList<QList<qsizetype>> groups(const QList<QRect> &boxes, const QList<bool> &latin)
{
    const int typicalHeight = medianHeight(boxes);
    QList<QList<qsizetype>> found;
    QList<QRect> extents;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRect &box = boxes[i];
        // The nearest Latin run on the row that ends before this one starts.
        qsizetype target = -1;
        for (qsizetype g = 0; latin.value(i) && g < found.size(); ++g) {
            if (!latin.value(found[g].first()) || !sameRow(extents[g], box)
                || !closeEnough(extents[g], box, typicalHeight))
                continue;
            if (target < 0 || extents[g].right() > extents[target].right())
                target = g;
        }
        if (target >= 0) {
            found[target].append(i);
            extents[target] |= box;
        } else {
            found.append(QList<qsizetype> {i});
            extents.append(box);
        }
    }
    return found;
}

bool isCJK(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}
} // namespace

QList<QRect> join(const QList<QRect> &boxes, const QList<bool> &latin)
{
    // A lower-case word without ascenders or descenders, alone in its box, looks like a row of
    // squares to the script classifier; but it is far lower than the row's tallest run, where
    // CJK characters fill the row's whole height.
    QList<bool> mayBeLatin;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        int tallest = 0;
        for (const QRect &other : boxes) {
            if (sameRow(other, boxes[i]))
                tallest = std::max(tallest, other.height());
        }
        mayBeLatin.append(latin.value(i) || boxes[i].height() * 10 <= tallest * 8);
    }
    QList<QRect> joined;
    for (const QList<qsizetype> &group : groups(boxes, mayBeLatin)) {
        QRect box;
        for (qsizetype i : group)
            box |= boxes[i];
        joined.append(box);
    }
    return joined;
}

void joinReadLines(QList<QRect> &boxes, QStringList &texts)
{
    QList<bool> latin;
    for (const QString &text : texts) {
        const QList<uint> characters = text.toUcs4();
        latin.append(std::none_of(characters.begin(), characters.end(),
                                  [](uint c) { return isCJK(char32_t(c)); }));
    }
    QList<QRect> joinedBoxes;
    QStringList joinedTexts;
    for (const QList<qsizetype> &group : groups(boxes, latin)) {
        QRect box;
        QStringList parts;
        for (qsizetype i : group) {
            box |= boxes[i];
            parts.append(texts[i].trimmed());
        }
        joinedBoxes.append(box);
        joinedTexts.append(group.size() == 1 ? texts[group.first()] : parts.join(QLatin1Char(' ')));
    }
    boxes = joinedBoxes;
    texts = joinedTexts;
}

} // namespace LatinRunJoiner
