/*
 * Maps the language setting to the codes used for formatting, string tables and translation. A
 * fixed choice gives its own code; system takes the first preferred language and reduces its tag
 * to one of five codes through codeForTag. The overloads without a list fetch the system's
 * preferences on every call and hand them to the ones with a list.
 */
#include "localization/AppLanguage.h"

#include <QLocale>

namespace AppLanguages {

namespace {
// "kok" is Konkani, not Korean: the tag must be the prefix itself or continue with a subtag.
bool hasPrefix(const QString &tag, const QString &prefix)
{
    if (!tag.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    if (tag.size() == prefix.size())
        return true;
    // For the prefix "ko", "ko-KR" goes on with '-' and passes, while "kok" goes on with 'k' and
    // fails.
    const QChar next = tag.at(prefix.size());
    return next == QLatin1Char('-') || next == QLatin1Char('_');
}

QString codeForTag(const QString &tag)
{
    // These must come before the plain "zh" test, which matches them too. What is left, such as
    // "zh-TW", counts as Traditional, and a language with no test here, such as "fr-FR", ends as
    // "en".
    if (hasPrefix(tag, QStringLiteral("zh-Hans")) || hasPrefix(tag, QStringLiteral("zh-CN"))
        || hasPrefix(tag, QStringLiteral("zh-SG")) || hasPrefix(tag, QStringLiteral("zh_CN"))
        || hasPrefix(tag, QStringLiteral("zh_SG")))
        return QStringLiteral("zh-Hans");
    if (hasPrefix(tag, QStringLiteral("zh")))
        return QStringLiteral("zh-Hant");
    if (hasPrefix(tag, QStringLiteral("ja")))
        return QStringLiteral("ja");
    if (hasPrefix(tag, QStringLiteral("ko")))
        return QStringLiteral("ko");
    return QStringLiteral("en");
}

QString fixedCode(AppLanguage language)
{
    switch (language) {
    case AppLanguage::traditionalChinese:
        return QStringLiteral("zh-Hant");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("zh-Hans");
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::japanese:
        return QStringLiteral("ja");
    case AppLanguage::korean:
        return QStringLiteral("ko");
    // System has no code of its own, so callers handle it before they ask.
    case AppLanguage::system:
        break;
    }
    return {};
}
} // namespace

QList<AppLanguage> allCases()
{
    // fromRawValue searches this list, so a language left out here could not be read back from the
    // settings.
    return {AppLanguage::system,  AppLanguage::traditionalChinese, AppLanguage::simplifiedChinese,
            AppLanguage::english, AppLanguage::japanese,           AppLanguage::korean};
}

QString rawValue(AppLanguage language)
{
    return language == AppLanguage::system ? QStringLiteral("system") : fixedCode(language);
}

std::optional<AppLanguage> fromRawValue(const QString &raw)
{
    for (AppLanguage language : allCases()) {
        if (rawValue(language) == raw)
            return language;
    }
    return std::nullopt;
}

AppLanguage fromSetting(const QString &raw)
{
    return fromRawValue(raw).value_or(AppLanguage::system);
}

QStringList systemPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

QString resolvedLanguageCode(AppLanguage language, const QStringList &preferred)
{
    if (language != AppLanguage::system)
        return fixedCode(language);
    // Only the first preference counts: "fr-FR" before "ja-JP" gives "en", not "ja".
    return codeForTag(preferred.isEmpty() ? QStringLiteral("en") : preferred.first());
}

QString resolvedLanguageCode(AppLanguage language)
{
    return resolvedLanguageCode(language, systemPreferredLanguages());
}

QString bundleLanguageCode(AppLanguage language, const QStringList &preferred)
{
    if (language != AppLanguage::system)
        return fixedCode(language);
    return codeForTag(preferred.isEmpty() ? QStringLiteral("zh-Hant") : preferred.first());
}

QString bundleLanguageCode(AppLanguage language)
{
    return bundleLanguageCode(language, systemPreferredLanguages());
}

QString targetLanguageCode(AppLanguage language, const QStringList &preferred)
{
    // The resolved codes map to themselves here, "zh-Hant" through the plain "zh" test.
    return codeForTag(resolvedLanguageCode(language, preferred));
}

QString targetLanguageCode(AppLanguage language)
{
    return targetLanguageCode(language, systemPreferredLanguages());
}

} // namespace AppLanguages
