#pragma once

#include "engines/TranslationEngine.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class UserDefaults;

// The API keys' names. Each names both the key's keychain account and the settings key that
// older versions kept it under.
namespace APIKeys {
inline const QString googleApiKey = QStringLiteral("googleApiKey");
inline const QString geminiApiKey = QStringLiteral("geminiApiKey");
inline const QString microsoftApiKey = QStringLiteral("microsoftApiKey");
inline const QString deeplApiKey = QStringLiteral("deeplApiKey");
inline const QString openAIApiKey = QStringLiteral("openAIApiKey");
inline const QString anthropicApiKey = QStringLiteral("anthropicApiKey");
inline const QString compatibleApiKey = QStringLiteral("compatibleApiKey");

// The account of an engine's key; none for the on-device engine, which needs no key.
std::optional<QString> accountFor(TranslationEngine engine);

// The order in which a translation request reads them.
inline const QStringList all = {googleApiKey, geminiApiKey,    microsoftApiKey, deeplApiKey,
                                openAIApiKey, anthropicApiKey, compatibleApiKey};
} // namespace APIKeys

// The stored key of one account from the shared keychain store. A copy still found in the
// settings under legacyKey is moved into the keychain (removed from the settings only once the
// keychain holds it). The caller trims the result.
std::optional<QString> readAPIKey(const QString &account, const QString &legacyKey,
                                  UserDefaults &defaults);
// Each account's key the same way, trimmed (empty when there is none), read from the keychain
// in one search.
QHash<QString, QString> readAPIKeys(const QStringList &accounts, UserDefaults &defaults);
