/*
 * Reads a gnupg help file into paragraphs of trimmed lines, from which the other functions cut
 * terminal-width lines or join running text. One width test serves both the cutting and the
 * joining.
 */
#include "support/GnupgHelp.h"

#include <QFile>

namespace {
bool isWide(QChar c)
{
    // A single threshold stands in for a width table: U+4E2D is wide, U+00E9 is not.
    return c.unicode() >= 0x1100;
}
} // namespace

QString GnupgHelp::path(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("/usr/share/gnupg/help.txt")
                              : QStringLiteral("/usr/share/gnupg/help.%1.txt").arg(language);
}

QList<QStringList> GnupgHelp::paragraphs(const QString &language)
{
    QFile file(path(language));
    QList<QStringList> paragraphs;
    if (!file.open(QIODevice::ReadOnly))
        return paragraphs;
    QStringList paragraph;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // A blank line ends a paragraph, a line starting with a dot names or ends an entry.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('.'))) {
            if (!paragraph.isEmpty())
                paragraphs.append(paragraph);
            paragraph.clear();
            continue;
        }
        paragraph.append(line.trimmed());
    }
    // Without a blank line at the file's end, the last paragraph is still open here.
    if (!paragraph.isEmpty())
        paragraphs.append(paragraph);
    return paragraphs;
}

QStringList GnupgHelp::lines(const QString &language, int count, int width)
{
    QStringList lines;
    for (const QStringList &paragraph : paragraphs(language)) {
        for (const QString &line : paragraph) {
            QString cut;
            int columns = 0;
            for (const QChar c : line) {
                columns += isWide(c) ? 2 : 1;
                // A wide character that would straddle the limit is dropped whole: width 5 keeps
                // two of them, four columns.
                if (columns > width)
                    break;
                cut += c;
            }
            lines.append(cut.trimmed());
            // Tested after the append, so count must be at least 1.
            if (lines.size() == count)
                return lines;
        }
    }
    return lines;
}

QString GnupgHelp::joined(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        // front() needs a non-empty line, which paragraphs() ensures by treating blank ones as
        // separators.
        if (!text.isEmpty() && !(isWide(text.back()) && isWide(line.front())))
            text += QLatin1Char(' ');
        text += line;
    }
    return text;
}
