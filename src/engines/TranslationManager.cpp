/*
 * Chooses the engine for a list of text blocks, checks that it may and can run, and starts it.
 * translateBlocks reads the settings afresh, sends on-device work down its own path, and for a
 * remote engine checks consent, then the key, then the characters of key and settings, before it
 * calls the runner's task found through a fixed route table. The first check that fails completes
 * with its error and no task starts. The on-device path needs its translator installed and brings
 * its answer back through the application's event queue.
 */
#include "engines/TranslationManager.h"

#include "engines/ProviderDisplayName.h"

#include "engines/APIKeyCharacters.h"
#include "engines/APIKeys.h"
#include "engines/AppleTranslationBridge.h"
#include "engines/RemoteConsent.h"
#include "engines/SettingCharacters.h"
#include "engines/UsableTranslations.h"
#include "localization/LocalizedString.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QCoreApplication>
#include <QHash>

namespace {
const QString onDeviceDomain = AppleTranslationBridge::errorDomain();

AppError lookedUpError(const QString &domain, const QString &key)
{
    return {domain, -1, localizedString(key)};
}

// What a remote engine needs and what it starts.
struct RemoteRoute
{
    // A pointer to member, so the task is taken from the manager's current runner at each call and
    // a runner set later is used too.
    EngineRunner::RemoteTask EngineRunner::*task;
    QString account;
    AppError (*missingKey)(); // null: the engine also works without a key
};

// Valid for remote engines only: apple has raw value 0 and would give index -1, so the caller
// handles it first. An engine's place in the table must match its value, as with deepl, 4, at
// index 3.
const RemoteRoute &remoteRoute(TranslationEngine engine)
{
    static const RemoteRoute routes[] = {
        {&EngineRunner::google, APIKeys::googleApiKey, nullptr},
        {&EngineRunner::microsoft, APIKeys::microsoftApiKey,
         [] {
             return lookedUpError(QStringLiteral("Microsoft"),
                                  QStringLiteral("請至設定填入 Microsoft Azure API Key"));
         }},
        {&EngineRunner::gemini, APIKeys::geminiApiKey,
         [] {
             return lookedUpError(QStringLiteral("Gemini"),
                                  QStringLiteral("請至設定填入 Gemini API Key"));
         }},
        {&EngineRunner::deepl, APIKeys::deeplApiKey,
         [] { return TranslationManager::missingAPIKeyError(QStringLiteral("DeepL")); }},
        {&EngineRunner::openAI, APIKeys::openAIApiKey,
         [] { return TranslationManager::missingAPIKeyError(QStringLiteral("OpenAI")); }},
        {&EngineRunner::anthropic, APIKeys::anthropicApiKey,
         [] { return TranslationManager::missingAPIKeyError(QStringLiteral("Claude")); }},
        {&EngineRunner::compatible, APIKeys::compatibleApiKey,
         [] { return TranslationManager::missingAPIKeyError(QStringLiteral("相容 API")); }},
    };
    // Engines 1...7, in their order.
    return routes[TranslationEngines::rawValue(engine) - 1];
}
} // namespace

TranslationManager::TranslationManager()
    : m_runner(EngineRunner::standard())
{ }

TranslationManager &TranslationManager::shared()
{
    // Built on first use and owned by the application object, which deletes it with its other
    // children; the reference is valid only while that object lives.
    static TranslationManager *instance = [] {
        auto *manager = new TranslationManager;
        manager->setParent(QCoreApplication::instance());
        return manager;
    }();
    return *instance;
}

void TranslationManager::setEngineRunner(EngineRunner runner)
{
    m_runner = std::move(runner);
}

QString TranslationManager::remoteConsentMissingMessage(TranslationEngine engine)
{
    // An engine without a remote service name still gets a complete sentence, with a generic
    // localized name in its place.
    const QString name
        = remoteServiceName(engine).value_or(localizedString(QStringLiteral("所選服務")));
    return localizedFormat(
        QStringLiteral("⚠️ 請先在翻譯設定中允許將文字傳送至 %@。"), {name});
}

AppError TranslationManager::missingAPIKeyError(const QString &name)
{
    // The template already holds the words "API Key", so "相容 API", where it has no other localized
    // form, goes in as "相容"; the error's domain keeps the full name.
    return {name, -1,
            localizedFormat(QStringLiteral("請至設定填入 %@ API Key"),
                            {ProviderDisplayName::beforeAPI(name)})};
}

void TranslationManager::translateBlocks(const TextBlocks &blocks, BlocksCompletion completion)
{
    UserDefaults &defaults = UserDefaults::standard();
    const TranslationEngine engine
        = TranslationEngines::effective(Settings::translationEngineRawValue(defaults));
    // Every key is read whatever the engine, so each legacy settings copy moves now.
    const QHash<QString, QString> keys = readAPIKeys(APIKeys::all, defaults);
    const QString target = Settings::targetLanguageCode(defaults);

    if (engine == TranslationEngine::apple) {
        translateOnDevice(blocks, target, std::move(completion));
        return;
    }
    if (!defaults.boolean(remoteConsentKey(engine))) {
        completion(std::nullopt,
                   AppError {QStringLiteral("RemoteTranslationConsent"), 1,
                             remoteConsentMissingMessage(engine)});
        return;
    }

    const RemoteRoute &route = remoteRoute(engine);
    const QString key = keys.value(route.account);
    // An empty key is an error only where the route has a missingKey function; Google has none and
    // goes on with the empty key.
    if (key.isEmpty() && route.missingKey) {
        completion(std::nullopt, route.missingKey());
        return;
    }
    if (const auto unsendable = APIKeyCharacters::unsendableKeyError(route.account, key)) {
        completion(std::nullopt, unsendable);
        return;
    }
    if (const auto unsendable = SettingCharacters::unsendableSettingError(engine, defaults)) {
        completion(std::nullopt, unsendable);
        return;
    }
    (m_runner.*route.task)(blocks, key, target, std::move(completion));
}

bool TranslationManager::isOnDeviceInstalled() const
{
    return m_runner.onDevice && m_runner.onDeviceInstalled && m_runner.onDeviceInstalled();
}

void TranslationManager::translateOnDevice(const TextBlocks &blocks, const QString &target,
                                           BlocksCompletion completion) const
{
    if (!isOnDeviceInstalled()) {
        completion(std::nullopt,
                   lookedUpError(onDeviceDomain, QStringLiteral("裝置上翻譯需安裝 Apertium")));
        return;
    }
    QStringList texts;
    texts.reserve(blocks.size());
    for (const TextBlock &block : blocks)
        texts.append(block.text);
    m_runner.onDevice(
        texts, target,
        [completion, texts](std::optional<QStringList> results, QStringList missingPairs) {
            // Queued to the application object's thread whatever thread the engine answers on, so
            // the completion runs there and not inside the engine's callback. The lambdas hold
            // copies of the texts, so the blocks need not outlive the call.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [completion, texts, results = std::move(results),
                 missingPairs = std::move(missingPairs)] {
                    // A blank answer keeps its source; none at all is the engine's failure.
                    const auto kept = results ? UsableTranslations::keepingSources(*results, texts)
                                              : std::nullopt;
                    if (kept)
                        completion(kept, std::nullopt);
                    else
                        completion(std::nullopt, AppleTranslationBridge::failure(missingPairs));
                },
                Qt::QueuedConnection);
        });
}
