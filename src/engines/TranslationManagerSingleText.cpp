// The translation manager's single-text translation and connection test.
#include "engines/APIKeyCharacters.h"
#include "engines/APIKeys.h"
#include "engines/GeminiProvider.h"
#include "engines/LLMProviders.h"
#include "engines/MainThreadDelivery.h"
#include "engines/RemoteConsent.h"
#include "engines/SettingCharacters.h"
#include "engines/SingleResultText.h"
#include "engines/TranslationManager.h"
#include "engines/UsableTranslations.h"

#include "engines/AppleTranslationBridge.h"
#include "history/HistoryManager.h"
#include "localization/LocalizedString.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>

namespace {
const QString englishTarget = QStringLiteral("en-US");

// The language named in the dictionary instruction; fixed texts, never looked up.
QString dictionaryLanguageName(const QString &target)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("en"), QStringLiteral("英文 (English)")},
        {QStringLiteral("en-US"), QStringLiteral("英文 (English)")},
        {QStringLiteral("ja"), QStringLiteral("日文 (Japanese)")},
        {QStringLiteral("ko"), QStringLiteral("韓文 (Korean)")},
        {QStringLiteral("zh-Hans"), QStringLiteral("簡體中文 (Simplified Chinese)")}};
    // Every code outside the table gets Traditional Chinese, so a new target language needs an
    // entry above to be named in the instruction.
    return names.value(target, QStringLiteral("繁體中文 (Traditional Chinese)"));
}

QString dictionaryInstruction(const QString &target)
{
    // Only the language name varies; the text to translate travels separately, as the first
    // argument of the Gemini request, and is not part of this instruction.
    return QStringLiteral("你是一個專業的雙向辭典。請給出最道地、精準的翻譯結果。\n目標語言：")
        + dictionaryLanguageName(target)
        + QStringLiteral("\n\n除了主要翻譯之外，請務必換行並附上 1~2 "
                         "個同義詞，或是另一種常見的表達方式，讓使用者有不同的詞彙可以選擇。"
                         "版面請保持簡潔乾淨。");
}

// The warning of an engine (2, 4, 5, 6, 7) whose key is missing; empty for Google, which
// also works without one.
QString missingKeyWarning(TranslationEngine engine)
{
    switch (engine) {
    case TranslationEngine::microsoft:
        return localizedString(QStringLiteral("⚠️ 請至設定填入 Microsoft Azure API Key"));
    case TranslationEngine::deepl:
        return localizedString(QStringLiteral("⚠️ 請至設定填入 DeepL API Key"));
    case TranslationEngine::openAI:
        return localizedString(QStringLiteral("⚠️ 請至設定填入 OpenAI API Key"));
    case TranslationEngine::anthropic:
        return localizedString(QStringLiteral("⚠️ 請至設定填入 Claude API Key"));
    case TranslationEngine::compatible:
        return localizedString(QStringLiteral("⚠️ 請至設定填入相容 API Key"));
    default:
        return {};
    }
}

// Trimming makes a key of nothing but spaces count as missing, since the caller tests for an empty
// string; an absent key comes back the same way.
QString storedKey(const QString &account, UserDefaults &defaults)
{
    return readAPIKey(account, account, defaults).value_or(QString()).trimmed();
}

QString failureText(const AppError &error)
{
    // The leading ❌ is what isWarningOrFailure looks for: it keeps the text out of the history and
    // has withoutSecrets clean it, so every localized form of this format must keep the sign
    // first.
    return localizedFormat(QStringLiteral("❌ 翻譯失敗：%@"), {error.description()});
}

// Whatever is not OpenAI or Anthropic is configured as the compatible kind, so the caller must let
// only those three in. Only the compatible kind carries a base URL.
LLMProviderConfig languageModelConfig(TranslationEngine engine, const QString &apiKey)
{
    const UserDefaults &store = UserDefaults::standard();
    if (engine == TranslationEngine::openAI)
        return {apiKey, Settings::openAIModel(store), std::nullopt, LLMProviderKind::openAI};
    if (engine == TranslationEngine::anthropic)
        return {apiKey, Settings::anthropicModel(store), std::nullopt, LLMProviderKind::anthropic};
    return {apiKey, Settings::compatibleModel(store), Settings::compatibleBaseURL(store),
            LLMProviderKind::compatible};
}

// Queues the answer for the main thread's event loop, even when it is already there.
void deliverLater(TranslationManager::TextCompletion deliver, const QString &text)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [deliver = std::move(deliver), text] { deliver(text); },
        Qt::QueuedConnection);
}
} // namespace

bool containsCJKIdeograph(const QString &text)
{
    // Decoding to UCS-4 joins surrogate pairs, so a character beyond U+FFFF is compared by its
    // real code and not by its halves. In "漢字" the first scalar, U+6F22, lies in the range and
    // ends the search; "かな", U+304B and U+306A, runs to the end and gives false.
    for (const char32_t scalar : text.toUcs4()) {
        if (scalar >= 0x4E00 && scalar <= 0x9FFF)
            return true;
    }
    return false;
}

void TranslationManager::translateText(const QString &text, TextCompletion completion)
{
    UserDefaults &defaults = UserDefaults::standard();
    const TranslationEngine engine
        = TranslationEngines::effective(Settings::translationEngineRawValue(defaults));
    const QString storedTarget = Settings::targetLanguageCode(defaults);
    if (engine != TranslationEngine::apple && !defaults.boolean(remoteConsentKey(engine))) {
        completion(remoteConsentMissingMessage(engine));
        return;
    }
    // The text decides the direction first: "你好" goes to en-US whatever target is stored, while
    // "hello" goes to the stored target, even when that is English too.
    const QString target = containsCJKIdeograph(text) ? englishTarget : storedTarget;

    if (engine == TranslationEngine::apple) {
        // Settings are looked up again when the result arrives, so auto-copy switched off in the
        // meantime holds for this result.
        translateTextOnDevice(text, target, [text, completion](const QString &result) {
            deliverSingleResult(result, UserDefaults::standard(), text, completion);
        });
        return;
    }

    QString key;
    if (engine == TranslationEngine::customAPI) {
        // Gemini's key is read alone and trimmed, and its absence is reported before deliver
        // exists, so this warning bypasses the clipboard.
        key = storedKey(APIKeys::geminiApiKey, defaults);
        if (key.isEmpty()) {
            completion(localizedString(QStringLiteral("⚠️ 請至設定填入 Gemini API Key")));
            return;
        }
    } else {
        // Every read moves a copy an older version left in the settings, so all are read.
        key = readAPIKeys({APIKeys::googleApiKey, APIKeys::microsoftApiKey, APIKeys::deeplApiKey,
                           APIKeys::openAIApiKey, APIKeys::anthropicApiKey,
                           APIKeys::compatibleApiKey},
                          defaults)
                  .value(APIKeys::accountFor(engine).value_or(QString()));
    }
    // A service's error message may quote the address or the key; neither is shown or copied.
    auto deliver = [text, key, completion](const QString &result) {
        // Cleaning must come before deliverSingleResult, which may copy the text to the clipboard;
        // the key is captured so that the one sent is the one removed, even if the stored key has
        // changed since.
        deliverSingleResult(SingleResultText::withoutSecrets(result, key), UserDefaults::standard(),
                            text, completion);
    };
    const QString warning = missingKeyWarning(engine);
    // Both halves are needed: Google's empty warning lets it go on without a key, whereas a
    // missing key of another engine ends here with nothing sent.
    if (key.isEmpty() && !warning.isEmpty()) {
        deliver(warning);
        return;
    }
    const QString account = APIKeys::accountFor(engine).value_or(QString());
    if (const auto unsendable = APIKeyCharacters::unsendableKeyError(account, key)) {
        deliver(failureText(*unsendable));
        return;
    }
    if (const auto unsendable = SettingCharacters::unsendableSettingError(engine, defaults)) {
        deliver(failureText(*unsendable));
        return;
    }
    translateTextRemotely(engine, text, target, key, std::move(deliver));
}

void TranslationManager::translateTextRemotely(TranslationEngine engine, const QString &text,
                                               const QString &target, const QString &apiKey,
                                               TextCompletion deliver) const
{
    if (engine == TranslationEngine::customAPI) {
        GeminiProvider::sendGeminiSingleRequest(
            text, dictionaryInstruction(target), apiKey,
            [deliver = std::move(deliver)](const QString &answer) {
                deliverLater(deliver, answer);
            });
        return;
    }
    if (engine == TranslationEngine::openAI || engine == TranslationEngine::anthropic
        || engine == TranslationEngine::compatible) {
        LLMProviders::translateTextWithLLM(
            text, target, languageModelConfig(engine, apiKey),
            deliverOnMainThreadLater<QString>(
                [deliver = std::move(deliver)](std::optional<QString> answer,
                                               std::optional<AppError> error) {
                    // An error wins over an answer; if neither is present the result is an empty
                    // string, which deliverSingleResult neither copies nor records but still hands
                    // to the completion.
                    deliver(error ? failureText(*error) : answer.value_or(QString()));
                }));
        return;
    }
    // Google, Microsoft and DeepL translate one block; their tasks deliver on the main thread.
    const EngineRunner::RemoteTask &task = engine == TranslationEngine::free ? m_runner.google
        : engine == TranslationEngine::microsoft                             ? m_runner.microsoft
                                                                             : m_runner.deepl;
    // A typed text has no place in an image, so its block gets an empty rectangle. One block is
    // sent, so the first string is the whole answer; an empty list becomes an empty text.
    task({{text, QRectF()}}, apiKey, target,
         [deliver = std::move(deliver)](std::optional<QStringList> translations,
                                        std::optional<AppError> error) {
             if (error)
                 deliver(failureText(*error));
             else
                 deliver(translations && !translations->isEmpty() ? translations->first()
                                                                  : QString());
         });
}

// The on-device engine; a text it cannot translate names the missing language pair.
void TranslationManager::translateTextOnDevice(const QString &text, const QString &target,
                                               TextCompletion deliver) const
{
    if (!isOnDeviceInstalled()) {
        deliver(localizedString(QStringLiteral("⚠️ 裝置上翻譯需安裝 Apertium")));
        return;
    }
    m_runner.onDeviceText(
        {text}, target, [deliver](std::optional<QStringList> results, QStringList missingPairs) {
            // A blank answer counts as a failure here, unlike in the block path, where a blank
            // entry keeps its source. When the engine names missing pairs the warning is built
            // from them; without any the general Apertium warning is used. Each branch queues its
            // text, so the completion does not run inside the engine's callback.
            if (results && !results->isEmpty() && !UsableTranslations::isBlank(results->first()))
                deliverLater(deliver, results->first());
            else if (missingPairs.isEmpty())
                deliverLater(deliver,
                             localizedString(QStringLiteral("⚠️ Apertium 翻譯失敗")));
            else
                deliverLater(deliver,
                             QStringLiteral("⚠️ ")
                                 + AppleTranslationBridge::failureDescription(missingPairs));
        });
}

void TranslationManager::deliverSingleResult(const QString &result, const UserDefaults &defaults,
                                             const QString &sourceText,
                                             const TextCompletion &completion)
{
    // Warnings and failures are copied too; an empty result leaves the clipboard as it was.
    if (Settings::autoCopy(defaults) && !result.isEmpty())
        QGuiApplication::clipboard()->setText(result);
    // The result is a plain string, so its first character is the only mark of a warning: "❌ …"
    // stays out of the history, "hello" goes in.
    if (!result.isEmpty() && !SingleResultText::isWarningOrFailure(result))
        HistoryManager::shared().add(sourceText, result);
    completion(result);
}

void TranslationManager::testConnection(ResultCompletion<QString> completion)
{
    const QString target = Settings::targetLanguageCode(UserDefaults::standard());
    // The sample must not be in the target language, or an unchanged reply would be a correct
    // translation and the echo check below would reject it. With target ja the English sentence is
    // sent, with en or en-US the Chinese one.
    const QString sample = target == QLatin1String("en") || target == englishTarget
        ? QStringLiteral("這是一個連線測試。")
        : QStringLiteral("This is a connection test.");
    translateBlocks(
        {{sample, QRectF()}},
        [sample, completion = std::move(completion)](std::optional<QStringList> translations,
                                                     std::optional<AppError> error) {
            if (error)
                return completion(std::nullopt, error);
            const QString reply = translations && !translations->isEmpty()
                ? translations->first().trimmed()
                : QString();
            // A reply that merely repeats the sample does not show that anything was translated.
            // Case is ignored, so "THIS IS A CONNECTION TEST." counts as a repeat as well.
            if (!reply.isEmpty() && reply.compare(sample, Qt::CaseInsensitive) != 0)
                return completion(reply, std::nullopt);
            completion(std::nullopt,
                       AppError {QStringLiteral("TranslationConnectionTest"), -1,
                                 localizedString(QStringLiteral(
                                     "服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定"))});
        });
}
