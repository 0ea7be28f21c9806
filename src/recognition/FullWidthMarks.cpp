#include "recognition/FullWidthMarks.h"

#include "recognition/InkSegments.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace FullWidthMarks {
namespace {
struct Mark
{
    QChar half;
    QChar full;
};

constexpr Mark kMarks[] = {
    {u',', u'，'}, {u':', u'：'}, {u';', u'；'}, {u'?', u'？'}, {u'!', u'！'},
    {u'(', u'（'}, {u')', u'）'}, {u'[', u'［'}, {u']', u'］'},
};

bool isCjkCharacter(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    return codes.size() == 1
        && ((codes[0] >= 0x3040 && codes[0] <= 0x30FF) || (codes[0] >= 0x3400 && codes[0] <= 0x9FFF)
            || (codes[0] >= 0xF900 && codes[0] <= 0xFAFF) || codes[0] >= 0x20000);
}

const Mark *markOf(const QString &text)
{
    const auto mark = std::find_if(std::begin(kMarks), std::end(kMarks), [&text](const Mark &m) {
        return text.size() == 1 && m.half == text.front();
    });
    return mark == std::end(kMarks) ? nullptr : mark;
}

// The segment nearest the middle of a symbol's box: the engine's boxes are rough, its order
// and rough place are not.
size_t nearest(const std::vector<InkSegments::Segment> &segments, const QRect &box)
{
    const int middle = box.center().x();
    auto distance = [middle](const InkSegments::Segment &s) {
        return middle < s.left ? s.left - middle : middle > s.right() ? middle - s.right() : 0;
    };
    return size_t(
        std::min_element(segments.begin(), segments.end(),
                         [&](const InkSegments::Segment &a, const InkSegments::Segment &b) {
                             return distance(a) < distance(b);
                         })
        - segments.begin());
}
} // namespace

QString asShown(const QString &raw, const QList<TesseractEngine::Symbol> &symbols,
                const QImage &line)
{
    const bool cjk = std::any_of(symbols.begin(), symbols.end(),
                                 [](const auto &symbol) { return isCjkCharacter(symbol.text); });
    const std::vector<InkSegments::Segment> segments = InkSegments::of(line);
    if (!cjk || segments.size() < 3)
        return raw;
    // A CJK cell is about as wide as the line's ink is tall; the line's own spacing between
    // glyphs is more than a pixel or two in a terminal's cells.
    const InkSegments::Spacing layout = InkSegments::spacingOf(segments);
    const int cell = layout.inkHeight;
    const int spacing = layout.typicalBlank();

    // The text's characters, spaces aside, are the symbols' in order; where they are not, the
    // boxes cannot be matched to the marks.
    QString characters;
    std::vector<qsizetype> owner; // the symbol of each of those characters
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        characters += symbols[i].text;
        owner.insert(owner.end(), size_t(symbols[i].text.size()), i);
    }
    static const QRegularExpression space(QStringLiteral("\\s"));
    QString read = raw;
    read.remove(space);
    if (read != characters)
        return raw;

    QString out;
    size_t character = 0;
    for (const QChar c : raw) {
        if (c.isSpace()) {
            out += c;
            continue;
        }
        const qsizetype index = owner[character++];
        const Mark *mark = markOf(symbols[index].text);
        if (!mark) {
            out += c;
            continue;
        }
        const size_t at = nearest(segments, symbols[index].box);
        const InkSegments::Segment &ink = segments[at];
        const bool inside = at > 0 && at + 1 < segments.size() && ink.width * 2 < cell;
        const int blank = inside
            ? segments[at + 1].left - segments[at - 1].right() - 1 - ink.width - 2 * spacing
            : 0;
        out += inside && blank * 2 >= cell ? mark->full : c;
    }
    return out;
}

} // namespace FullWidthMarks
