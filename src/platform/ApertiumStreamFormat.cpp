#include "platform/ApertiumStreamFormat.h"

namespace {
bool isReserved(QChar c)
{
    return QStringLiteral("\\^$/<>@{}[]").contains(c);
}

// Characters that mean something to a tool only between words: they travel as blanks.
bool isBlank(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('~');
}
} // namespace

QByteArray ApertiumStreamFormat::encode(const QString &text)
{
    QString stream;
    stream.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QChar::Null) // the pipeline's end-of-text mark
            continue;
        if (isReserved(c))
            stream += QLatin1Char('\\');
        if (isBlank(c))
            stream += QLatin1Char('[') + c + QLatin1Char(']');
        else
            stream += c;
    }
    // The tools finish a text's last word only once a blank follows it.
    stream += QStringLiteral("[]");
    return stream.toUtf8();
}

QString ApertiumStreamFormat::decode(const QByteArray &stream)
{
    const QString input = QString::fromUtf8(stream);
    QString text;
    text.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c == QLatin1Char('\\') && i + 1 < input.size())
            text += input.at(++i);
        else if (c != QLatin1Char('[') && c != QLatin1Char(']'))
            text += c;
    }
    return text;
}
