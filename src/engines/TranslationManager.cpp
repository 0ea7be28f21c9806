#include "engines/TranslationManager.h"

#include "app/SettingsKeys.h"
#include "engines/APIKeys.h"
#include "engines/RemoteConsent.h"
#include "localization/LocalizedString.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QHash>

namespace {
const QString onDeviceDomain = QStringLiteral("AppleTranslation");

AppError lookedUpError(const QString &domain, const QString &key)
{
    return {domain, -1, localizedString(key)};
}
} // namespace

TranslationManager::TranslationManager()
    : m_runner(EngineRunner::standard())
{ }

TranslationManager &TranslationManager::shared()
{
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
    const QString name
        = remoteServiceName(engine).value_or(localizedString(QStringLiteral("所選服務")));
    return localizedFormat(
        QStringLiteral("⚠️ 請先在翻譯設定中允許將文字傳送至 %@。"), {name});
}

AppError TranslationManager::missingAPIKeyError(const QString &name)
{
    return {name, -1, localizedFormat(QStringLiteral("請至設定填入 %@ API Key"), {name})};
}

void TranslationManager::translateBlocks(const TextBlocks &blocks, BlocksCompletion completion)
{
    UserDefaults &defaults = UserDefaults::standard();
    const TranslationEngine engine
        = TranslationEngines::effective(Settings::translationEngineRawValue(defaults));
    // Every key is read whatever the engine, so each legacy settings copy moves now.
    QHash<QString, QString> keys;
    for (const QString &account : APIKeys::all)
        keys.insert(account, readAPIKey(account, account, defaults).value_or(QString()).trimmed());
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

    struct Route
    {
        const EngineRunner::RemoteTask &task;
        QString key;
        std::optional<AppError> missingKey; // none: the engine also works without a key
    };
    const auto route = [&]() -> Route {
        switch (engine) {
        case TranslationEngine::free:
        case TranslationEngine::apple:
            break;
        case TranslationEngine::microsoft:
            return {m_runner.microsoft, keys.value(APIKeys::microsoftApiKey),
                    lookedUpError(QStringLiteral("Microsoft"),
                                  QStringLiteral("請至設定填入 Microsoft Azure API Key"))};
        case TranslationEngine::customAPI:
            return {m_runner.gemini, keys.value(APIKeys::geminiApiKey),
                    lookedUpError(QStringLiteral("Gemini"),
                                  QStringLiteral("請至設定填入 Gemini API Key"))};
        case TranslationEngine::deepl:
            return {m_runner.deepl, keys.value(APIKeys::deeplApiKey),
                    missingAPIKeyError(QStringLiteral("DeepL"))};
        case TranslationEngine::openAI:
            return {m_runner.openAI, keys.value(APIKeys::openAIApiKey),
                    missingAPIKeyError(QStringLiteral("OpenAI"))};
        case TranslationEngine::anthropic:
            return {m_runner.anthropic, keys.value(APIKeys::anthropicApiKey),
                    missingAPIKeyError(QStringLiteral("Claude"))};
        case TranslationEngine::compatible:
            return {m_runner.compatible, keys.value(APIKeys::compatibleApiKey),
                    missingAPIKeyError(QStringLiteral("相容 API"))};
        }
        return {m_runner.google, keys.value(APIKeys::googleApiKey), std::nullopt};
    }();
    if (route.key.isEmpty() && route.missingKey) {
        completion(std::nullopt, route.missingKey);
        return;
    }
    route.task(blocks, route.key, target, std::move(completion));
}

void TranslationManager::translateOnDevice(const TextBlocks &blocks, const QString &target,
                                           BlocksCompletion completion) const
{
    if (!m_runner.onDevice) {
        completion(std::nullopt,
                   lookedUpError(onDeviceDomain, QStringLiteral("裝置上翻譯需安裝 Apertium")));
        return;
    }
    QStringList texts;
    texts.reserve(blocks.size());
    for (const TextBlock &block : blocks)
        texts.append(block.text);
    m_runner.onDevice(texts, target, [completion](std::optional<QStringList> results) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [completion, results = std::move(results)] {
                if (results)
                    completion(results, std::nullopt);
                else
                    completion(std::nullopt,
                               lookedUpError(onDeviceDomain, QStringLiteral("Apertium 翻譯失敗")));
            },
            Qt::QueuedConnection);
    });
}
