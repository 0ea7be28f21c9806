#include "recognition/FullWidthMarks.h"

#include "recognition/InkSegments.h"
#include "recognition/LetterSpacing.h"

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

bool isMark(const QString &text)
{
    return text.size() == 1 && text.front().isPunct();
}

// The ink of each symbol: the segment nearest the middle of its box (the engine's boxes are
// rough, its order and rough place are not). A mark's box often starts near its ink and reaches
// over the next glyph: its ink is the segment nearest the box's left edge among those narrower
// than half a CJK cell, as a mark's ink is, within two cells of it, where there is one.
std::vector<size_t> inkOf(const QList<TesseractEngine::Symbol> &symbols,
                          const std::vector<InkSegments::Segment> &segments, int cell)
{
    std::vector<size_t> ink;
    for (const TesseractEngine::Symbol &symbol : symbols) {
        const bool mark = isMark(symbol.text);
        const int middle = mark ? symbol.box.left() : symbol.box.center().x();
        const auto distance = [&](const InkSegments::Segment &s) {
            const int apart = middle < s.left ? s.left - middle
                : middle > s.right()          ? middle - s.right()
                                              : 0;
            const bool markLike = s.width * 2 < cell && apart <= 2 * cell;
            return mark && !markLike ? 2 * cell + 1 + apart : apart;
        };
        ink.push_back(size_t(std::min_element(segments.begin(), segments.end(),
                                              [&](const auto &a, const auto &b) {
                                                  return distance(a) < distance(b);
                                              })
                             - segments.begin()));
    }
    return ink;
}

// The model sometimes reads a mark where the line shows none (a "。" in the blank after a CJK
// character): its box is a pixel or so wide, lies inside its neighbour's from left to right,
// and its ink is that neighbour's. A real mark's ink is several pixels wide at the height lines
// are read.
bool isPhantom(const QList<TesseractEngine::Symbol> &symbols, const std::vector<size_t> &ink,
               qsizetype index, int cell)
{
    const QRect &box = symbols[index].box;
    if (!isMark(symbols[index].text) || box.width() * 12 >= cell)
        return false;
    const auto within = [&](qsizetype neighbour) {
        const QRect &other = symbols[neighbour].box;
        return ink[size_t(neighbour)] == ink[size_t(index)] && other.width() > box.width()
            && other.left() <= box.left() && other.right() >= box.right();
    };
    return (index > 0 && within(index - 1)) || (index + 1 < symbols.size() && within(index + 1));
}

// On a letter-spaced line (a terminal's cells), the distance from one CJK glyph to the next:
// the median over neighbouring glyphs as wide as a CJK character; 0 without two of them.
int cjkPitch(const std::vector<InkSegments::Segment> &segments, int cell)
{
    std::vector<int> pitches;
    for (size_t i = 1; i < segments.size(); ++i) {
        if (segments[i - 1].width * 2 >= cell && segments[i].width * 2 >= cell)
            pitches.push_back(segments[i].left - segments[i - 1].left);
    }
    if (pitches.empty())
        return 0;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}
} // namespace

QString asShown(const QString &raw, const QList<TesseractEngine::Symbol> &symbols,
                const LineImage &line)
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
    if (QString(raw).remove(space) != characters)
        return raw;

    // The symbols' boxes are placed on the ink the models read, and the marks measured on the
    // ink as shown: the same glyphs in the same order.
    const std::vector<InkSegments::Segment> readInk = InkSegments::of(line.read);
    std::vector<InkSegments::Segment> segments
        = line.shown.cacheKey() == line.read.cacheKey() ? readInk : InkSegments::of(line.shown);
    if (segments.size() != readInk.size())
        segments = readInk;
    // A CJK cell is about as wide as the line's ink is tall; the line's own spacing between
    // glyphs is more than a pixel or two in a terminal's cells.
    const InkSegments::Spacing layout = InkSegments::spacingOf(segments);
    const int cell = layout.inkHeight;
    const int spacing = layout.typicalBlank();
    const int pitch = LetterSpacing::isLetterSpaced(spacing, cell) ? cjkPitch(segments, cell) : 0;
    const std::vector<size_t> ink
        = segments.empty() ? std::vector<size_t> {} : inkOf(symbols, readInk, cell);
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
        if (!segments.empty() && isPhantom(symbols, ink, index, cell))
            continue;
        const Mark *mark = widens ? markOf(symbols[index].text) : nullptr;
        if (!mark) {
            out += c;
            continue;
        }
        const size_t at = ink[size_t(index)];
        const InkSegments::Segment &markInk = segments[at];
        const bool inside = at > 0 && at + 1 < segments.size() && markInk.width * 2 < cell;
        bool full = false;
        if (inside && pitch > 0) {
            // In a terminal's cells the glyphs' spacing is their cells': a mark in a CJK cell
            // stands its neighbours a CJK cell further apart than the cell before it.
            const InkSegments::Segment &before = segments[at - 1];
            const int beforeCell = before.width * 2 < cell ? pitch / 2 : pitch;
            full = (segments[at + 1].left - before.left - beforeCell) * 4 >= pitch * 3;
        } else if (inside) {
            const int blank = segments[at + 1].left - segments[at - 1].right() - 1 - markInk.width
                - 2 * spacing;
            full = blank * 2 >= cell;
        }
        out += full ? mark->full : c;
    }
    return out;
}

} // namespace FullWidthMarks
