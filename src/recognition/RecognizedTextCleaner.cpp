/*
 * Works on code points in one forward pass: trailing line ends go first, then each run of spaces
 * is judged by the last character kept and the first one after the run.
 */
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
// Full-width punctuation fills its own cell, blank included: a space the model read beside it
// is that blank.
bool isFullWidthMark(char32_t c)
{
    // The gaps between the ranges are full-width digits and letters: "Ａ b" keeps its space, "Ａ 設"
    // loses it through isCjk.
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F)
        || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40)
        || (c >= 0xFF5B && c <= 0xFF65);
}
} // namespace

QString clean(const QString &raw)
{
    // UTF-16 would split ideographs above U+FFFF into surrogates, which isCjk's ranges miss.
    const QList<uint> codes = raw.toUcs4();
    std::vector<char32_t> chars(codes.begin(), codes.end());
    while (!chars.empty() && (chars.back() == U'\n' || chars.back() == U'\r'))
        chars.pop_back();

    std::vector<char32_t> out;
    out.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U' ' && !out.empty()) {
            size_t next = i;
            while (next < chars.size() && chars[next] == U' ')
                ++next;
            // With nothing after it, a run goes only if a full-width mark precedes it.
            const bool atEnd = next == chars.size();
            const bool betweenCjk = !atEnd && isCjk(out.back()) && isCjk(chars[next]);
            const bool besideMark
                = isFullWidthMark(out.back()) || (!atEnd && isFullWidthMark(chars[next]));
            if (betweenCjk || besideMark) {
                // The loop's ++i then lands on `next`: in "設  定", i goes from 1 to 2, then 3.
                i = next - 1;
                continue;
            }
        }
        out.push_back(c);
    }
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

} // namespace RecognizedTextCleaner
