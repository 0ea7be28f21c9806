#include "recognition/RecognizedTextCleaner.h"

#include <QList>

#include <vector>

namespace RecognizedTextCleaner {

bool isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF)
        || (c >= 0x20000 && c <= 0x3FFFF);
}

namespace {
enum class Side { opening, closing, after };

struct FullWidth
{
    char32_t half;
    char32_t full;
    Side side;
};

// The models read CJK punctuation as its ASCII look-alike; each mark has its own full-width
// form, and a bracket never becomes another kind of bracket.
constexpr FullWidth kFullWidth[] = {
    {U',', U'，', Side::after},   {U':', U'：', Side::after},   {U';', U'；', Side::after},
    {U'?', U'？', Side::after},   {U'!', U'！', Side::after},   {U'(', U'（', Side::opening},
    {U')', U'）', Side::closing}, {U'[', U'［', Side::opening}, {U']', U'］', Side::closing},
};

// The nearest character that is not a space, from i in the direction given; 0 at the line's end.
char32_t neighbour(const std::vector<char32_t> &chars, size_t i, int direction)
{
    for (long j = long(i) + direction; j >= 0 && j < long(chars.size()); j += direction) {
        if (chars[size_t(j)] != U' ')
            return chars[size_t(j)];
    }
    return 0;
}

// ASCII punctuation between CJK characters is shown full-width, as the screen shows it: a mark
// after CJK text (before more of it or at the line's end), a bracket opening before CJK text
// or closing after it. "否(N)" and "Wi-Fi: 開" keep theirs.
void widenPunctuation(std::vector<char32_t> &chars)
{
    for (size_t i = 0; i < chars.size(); ++i) {
        for (const FullWidth &mark : kFullWidth) {
            if (chars[i] != mark.half)
                continue;
            const char32_t before = neighbour(chars, i, -1), after = neighbour(chars, i, 1);
            const bool cjkBefore = RecognizedTextCleaner::isCjk(before);
            const bool cjkAfter = RecognizedTextCleaner::isCjk(after);
            const bool widen = mark.side == Side::opening ? cjkAfter && (before == 0 || cjkBefore)
                : mark.side == Side::closing              ? cjkBefore
                                                          : cjkBefore && (after == 0 || cjkAfter);
            if (widen)
                chars[i] = mark.full;
        }
    }
}
} // namespace

QString clean(const QString &raw)
{
    const QList<uint> codes = raw.toUcs4();
    std::vector<char32_t> chars(codes.begin(), codes.end());
    while (!chars.empty() && (chars.back() == U'\n' || chars.back() == U'\r'))
        chars.pop_back();
    widenPunctuation(chars);

    std::vector<char32_t> out;
    out.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U' ' && !out.empty() && isCjk(out.back())) {
            size_t next = i;
            while (next < chars.size() && chars[next] == U' ')
                ++next;
            if (next < chars.size() && isCjk(chars[next])) {
                i = next - 1;
                continue;
            }
        }
        out.push_back(c);
    }
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

} // namespace RecognizedTextCleaner
