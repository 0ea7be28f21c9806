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
// The model sometimes reads a mark where the line shows none (a "。" in the blank after a CJK
// character): its box is a pixel or so wide and lies, left to right, inside its neighbour's. A
// real mark's ink is several pixels wide at the height lines are read.
bool isPhantom(const QList<TesseractEngine::Symbol> &symbols, qsizetype index, int cell)
{
    const TesseractEngine::Symbol &symbol = symbols[index];
    if (symbol.text.size() != 1 || !symbol.text.front().isPunct()
        || symbol.box.width() * 12 >= cell)
        return false;
    const auto within = [&symbol](const TesseractEngine::Symbol &other) {
        return other.box.left() <= symbol.box.left() && other.box.right() >= symbol.box.right()
            && other.box.width() > symbol.box.width();
    };
    return (index > 0 && within(symbols[index - 1]))
        || (index + 1 < symbols.size() && within(symbols[index + 1]));
}
} // namespace

QString asShown(const QString &raw, const QList<TesseractEngine::Symbol> &symbols,
                const QImage &line)
{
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

    const std::vector<InkSegments::Segment> segments = InkSegments::of(line);
    // A CJK cell is about as wide as the line's ink is tall; the line's own spacing between
    // glyphs is more than a pixel or two in a terminal's cells.
    const InkSegments::Spacing layout = InkSegments::spacingOf(segments);
    const int cell = layout.inkHeight;
    const int spacing = layout.typicalBlank();
    const bool widens = segments.size() >= 3
        && std::any_of(symbols.begin(), symbols.end(),
                       [](const auto &symbol) { return isCjkCharacter(symbol.text); });

    QString out;
    size_t character = 0;
    for (const QChar c : raw) {
        if (c.isSpace()) {
            out += c;
            continue;
        }
        const qsizetype index = owner[character++];
        if (isPhantom(symbols, index, cell))
            continue;
        const Mark *mark = widens ? markOf(symbols[index].text) : nullptr;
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
