#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class AppLanguage { system, traditionalChinese, simplifiedChinese, english, japanese, korean };

namespace AppLanguages {
QList<AppLanguage> allCases();
QString rawValue(AppLanguage language);
// Exactly the six raw values; anything else gives nothing.
std::optional<AppLanguage> fromRawValue(const QString &raw);
// The stored setting's language: absent or unknown means system.
AppLanguage fromSetting(const QString &raw);

// The user's preferred languages, most wanted first, as BCP 47 tags.
QStringList systemPreferredLanguages();

// The language of formatting and of the interface's fixed texts.
QString resolvedLanguageCode(AppLanguage language, const QStringList &preferred);
QString resolvedLanguageCode(AppLanguage language);
// The string table to read; an empty preference list means Traditional Chinese here.
QString bundleLanguageCode(AppLanguage language, const QStringList &preferred);
QString bundleLanguageCode(AppLanguage language);
// The translation target that follows the interface language.
QString targetLanguageCode(AppLanguage language, const QStringList &preferred);
QString targetLanguageCode(AppLanguage language);
} // namespace AppLanguages
