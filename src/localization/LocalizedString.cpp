/*
 * Looks interface texts up by key and fills in their printf-like placeholders. localizedFormat
 * joins the two steps: the text comes from the table for bundleLanguageCode, the number style from
 * resolvedLanguageCode. formatString walks the format once, copying plain characters and replacing
 * placeholders with arguments.
 */
#include "localization/LocalizedString.h"

#include "localization/LocalizationManager.h"
#include "localization/StringTables.h"

#include <QLocale>

QString localizedString(const QString &key)
{
    return StringTables::bundled().lookUp(key, LocalizationManager::shared().bundleLanguageCode());
}

QString formatString(const QString &format, const QVariantList &arguments,
                     const QString &localeCode)
{
    QLocale locale(localeCode);
    // A count of 1234 comes out without a thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString result;
    result.reserve(format.size());
    int nextArgument = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            result += c;
            continue;
        }
        qsizetype j = i + 1;
        if (format.at(j) == QLatin1Char('%')) {
            result += QLatin1Char('%');
            i = j;
            continue;
        }
        int index = -1;
        qsizetype digitsEnd = j;
        while (digitsEnd < format.size() && format.at(digitsEnd).isDigit())
            ++digitsEnd;
        // Digits are a position only when '$' follows: "%2$@ %1$d" takes the second argument and
        // then the first, so a translation can reorder them.
        if (digitsEnd > j && digitsEnd < format.size()
            && format.at(digitsEnd) == QLatin1Char('$')) {
            index = format.mid(j, digitsEnd - j).toInt() - 1;
            j = digitsEnd + 1;
        }
        int precision = 6;
        while (j < format.size() && format.at(j) == QLatin1Char('l'))
            ++j;
        if (j < format.size() && format.at(j) == QLatin1Char('.')) {
            qsizetype end = ++j;
            while (end < format.size() && format.at(end).isDigit())
                ++end;
            precision = format.mid(j, end - j).toInt();
            j = end;
        }
        if (j >= format.size()) {
            result += format.mid(i);
            break;
        }
        const QChar conversion = format.at(j);
        // A placeholder without a position takes the next argument; those with one don't move this
        // counter.
        if (index < 0)
            index = nextArgument++;
        // Past the end of the list value() gives an invalid QVariant, which prints as nothing or
        // as zero.
        const QVariant argument = arguments.value(index);
        switch (conversion.unicode()) {
        case '@':
            result += argument.toString();
            break;
        case 'd':
        case 'i':
        case 'u':
            result += locale.toString(argument.toLongLong());
            break;
        case 'f':
            result += locale.toString(argument.toDouble(), 'f', precision);
            break;
        default:
            // Unknown conversions stay in the text as written, though one without a position has
            // used up an argument.
            result += format.mid(i, j - i + 1);
            break;
        }
        i = j;
    }
    return result;
}

QString localizedFormat(const QString &key, const QVariantList &arguments)
{
    return formatString(localizedString(key), arguments,
                        LocalizationManager::shared().resolvedLanguageCode());
}
