/*
 * Cuts a text at a grapheme boundary.
 */
#include "engines/TextExcerpt.h"

#include <QTextBoundaryFinder>

QString firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && finder.toNextBoundary() != -1)
        ++taken;
    // Falling short of count means the text ran out.
    return taken < count ? text : text.left(finder.position());
}
