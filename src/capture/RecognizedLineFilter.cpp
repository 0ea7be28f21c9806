/*
 * Drops recognized lines that are likely noise and passes the others on with text and box
 * unchanged. carriesText runs its tests from general to narrow: some letter or number must be
 * present, longer texts then pass, and a lone character must be on a short list or in a range.
 */
#include "capture/RecognizedLineFilter.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {
bool isSingleGrapheme(const QString &text)
{
    // The first boundary lies at the end only for one visible character, even if it takes several
    // code units, such as a letter with a combining mark.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return finder.toNextBoundary() == text.size();
}
} // namespace

bool RecognizedLineFilter::carriesText(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression letterOrNumber(QStringLiteral("[\\p{L}\\p{N}]"));
    if (!letterOrNumber.match(text).hasMatch())
        return false;
    if (!isSingleGrapheme(text))
        return true;
    if (text == QLatin1String("I") || text == QLatin1String("a") || text == QLatin1String("A"))
        return true;
    const char32_t first = text.toUcs4().constFirst();
    // A lone "中" (U+4E2D) passes, while a lone "7" or "B" is dropped.
    return first >= 0x3040 && first <= 0x9FFF;
}

TextBlocks RecognizedLineFilter::collectRecognizedLines(const QList<RecognizedLine> &lines)
{
    TextBlocks blocks;
    for (const RecognizedLine &line : lines) {
        if (carriesText(line.text))
            blocks.append(TextBlock {line.text, line.normBox});
    }
    return blocks;
}
