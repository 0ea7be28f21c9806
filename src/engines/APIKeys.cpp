#include "engines/APIKeys.h"

#include "platform/KeychainStore.h"
#include "settings/UserDefaults.h"

std::optional<QString> APIKeys::accountFor(TranslationEngine engine)
{
    switch (engine) {
    case TranslationEngine::apple:
        return std::nullopt;
    case TranslationEngine::free:
        return googleApiKey;
    case TranslationEngine::microsoft:
        return microsoftApiKey;
    case TranslationEngine::customAPI:
        return geminiApiKey;
    case TranslationEngine::deepl:
        return deeplApiKey;
    case TranslationEngine::openAI:
        return openAIApiKey;
    case TranslationEngine::anthropic:
        return anthropicApiKey;
    case TranslationEngine::compatible:
        return compatibleApiKey;
    }
    return std::nullopt;
}

namespace {
// The key as the keychain gave it, or the settings copy still kept under legacyKey.
std::optional<QString> keyFrom(const KeychainStore::ReadResult &stored, const QString &account,
                               const QString &legacyKey, UserDefaults &defaults)
{
    KeychainStore &keychain = KeychainStore::shared();
    if (stored.status == KeychainStore::ReadStatus::found) {
        if (defaults.contains(legacyKey))
            defaults.remove(legacyKey);
        return stored.value;
    }
    // Blanks around a pasted key are no part of it, and the keyring keeps what it is given.
    const QString legacy = defaults.string(legacyKey).trimmed();
    if (legacy.isEmpty())
        return std::nullopt;
    // A keychain that could not be read may still hold a newer key: saving over it would lose
    // that key, so the settings copy serves this request only and the move waits.
    if (stored.status == KeychainStore::ReadStatus::failed)
        return legacy;
    if (keychain.save(legacy, account))
        defaults.remove(legacyKey);
    return legacy;
}
} // namespace

std::optional<QString> readAPIKey(const QString &account, const QString &legacyKey,
                                  UserDefaults &defaults)
{
    return keyFrom(KeychainStore::shared().lookup(account), account, legacyKey, defaults);
}

QHash<QString, QString> readAPIKeys(const QStringList &accounts, UserDefaults &defaults)
{
    QHash<QString, QString> keys;
    const std::map<QString, KeychainStore::ReadResult> stored
        = KeychainStore::shared().lookupAll(accounts);
    for (const QString &account : accounts)
        keys.insert(
            account,
            keyFrom(stored.at(account), account, account, defaults).value_or(QString()).trimmed());
    return keys;
}
