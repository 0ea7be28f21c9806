#include "localization/LocalizedString.h"

#include "localization/LocalizationManager.h"

#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
const char *const tableContext = "Lumivane";

// Every table is loaded once and never changed afterwards, so worker threads may read them.
const QHash<QString, std::shared_ptr<QTranslator>> &tables()
{
    static const QHash<QString, std::shared_ptr<QTranslator>> loaded = [] {
        QHash<QString, std::shared_ptr<QTranslator>> result;
        for (const char *code : {"zh-Hant", "zh-Hans", "en", "ja", "ko"}) {
            auto translator = std::make_shared<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/lumivane_%1.qm").arg(QLatin1String(code))))
                result.insert(QLatin1String(code), translator);
        }
        return result;
    }();
    return loaded;
}

std::optional<QString> lookUp(const QString &key, const QString &code)
{
    const auto table = tables().value(code);
    if (!table)
        return std::nullopt;
    const QString text = table->translate(tableContext, key.toUtf8().constData());
    return text.isEmpty() ? std::optional<QString>(QString()) : std::optional<QString>(text);
}
} // namespace

QString localizedString(const QString &key, const QString &bundleCode)
{
    const std::optional<QString> own = lookUp(key, bundleCode);
    if (!own)
        return key;
    if (!own->isEmpty())
        return *own;
    if (bundleCode == QLatin1String("zh-Hant"))
        return key;
    const std::optional<QString> english = lookUp(key, QStringLiteral("en"));
    return english && !english->isEmpty() ? *english : key;
}

QString localizedString(const QString &key)
{
    return localizedString(key, LocalizationManager::shared().bundleLanguageCode());
}

QString formatString(const QString &format, const QVariantList &arguments,
                     const QString &localeCode)
{
    QLocale locale(localeCode);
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
        if (index < 0)
            index = nextArgument++;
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
