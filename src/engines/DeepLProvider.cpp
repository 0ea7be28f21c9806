/*
 * Translates blocks through DeepL in batches and gives back one string per block.
 * translateWithDeepL chooses the address and builds the header and target code once, then
 * translateInSequentialBatches calls translateBatch for each batch, whose reply goes through
 * readReply. Replies are matched to blocks by position alone, so the order of texts in a request
 * must stay that of the batch. runDeepL is the entry for the engine tasks and wraps the completion
 * for delivery on the main thread.
 */
#include "engines/DeepLProvider.h"

#include "engines/EngineTasks.h"
#include "engines/JsonReply.h"
#include "engines/MainThreadDelivery.h"
#include "engines/PostJSON.h"
#include "engines/SequentialBatches.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString provider = QStringLiteral("DeepL");
// DeepL accepts at most 50 texts in one request, so 120 blocks need three.
constexpr int textsPerRequest = 50;

void translateBatch(const QUrl &url, const HeaderList &headers, const QString &target,
                    const TextBlocks &batch, ResultCompletion<QStringList> completion)
{
    QJsonArray texts;
    for (const TextBlock &block : batch)
        texts.append(block.text);
    const QJsonObject body {
        {QStringLiteral("text"), texts},
        {QStringLiteral("target_lang"), target},
        {QStringLiteral("preserve_formatting"), true},
        {QStringLiteral("model_type"), QStringLiteral("prefer_quality_optimized")}};
    // The reader holds its own copy of the batch because the reply arrives after this function has
    // returned.
    postJSONForTranslations(
        url, headers, QJsonDocument(body), provider, batch,
        [batch](const QByteArray &data, AppError *error) {
            return DeepLProvider::readReply(data, batch, error);
        },
        std::move(completion));
}
} // namespace

namespace DeepLProvider {

// error must point to a real object, as the failure paths write through it.
std::optional<QStringList> readReply(const QByteArray &body, const TextBlocks &batch,
                                     AppError *error)
{
    const auto document = parseJsonReply(body, error);
    if (!document)
        return std::nullopt;
    const QJsonValue translations = document->object().value(QLatin1String("translations"));
    // toArray turns a missing or wrongly typed value into an empty array. For an empty batch the
    // sizes would then agree, so the type is tested separately.
    const QJsonArray entries = translations.toArray();
    if (!document->isObject() || !isArrayOf(translations, QJsonValue::Object)
        || entries.size() != batch.size()) {
        *error = TranslationProviderError::invalidResponse(provider).toAppError();
        return std::nullopt;
    }
    QStringList results;
    bool anyTranslated = false;
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const QJsonValue text = entries[i].toObject().value(QLatin1String("text"));
        // An empty string counts as an answer; only a missing or non-string text does not. With
        // three blocks and no text for the second, the result is translation, source, translation.
        anyTranslated = anyTranslated || text.isString();
        // A missing translation keeps the source text in its place.
        results.append(text.isString() ? text.toString() : batch[i].text);
    }
    // Source texts alone are no translation.
    if (!anyTranslated && !batch.isEmpty()) {
        *error = TranslationProviderError::invalidResponse(provider).toAppError();
        return std::nullopt;
    }
    return results;
}

QString targetCode(const QString &targetLanguageCode)
{
    static const QHash<QString, QString> codes {
        {QStringLiteral("zh-Hant"), QStringLiteral("ZH-HANT")},
        {QStringLiteral("zh-Hans"), QStringLiteral("ZH-HANS")},
        {QStringLiteral("en"), QStringLiteral("EN-US")},
        {QStringLiteral("en-US"), QStringLiteral("EN-US")},
        {QStringLiteral("ja"), QStringLiteral("JA")},
        {QStringLiteral("ko"), QStringLiteral("KO")}};
    // Codes outside the table are only upper-cased, so "fr" becomes "FR".
    return codes.value(targetLanguageCode, targetLanguageCode.toUpper());
}

void translateWithDeepL(const TextBlocks &blocks, const QString &apiKey,
                        const QString &targetLanguageCode, ResultCompletion<QStringList> completion)
{
    const ServiceEndpoints &endpoints = ServiceEndpoints::current();
    // DeepL marks keys of its free plan with this ending and serves them from a separate host. The
    // key must arrive trimmed: a trailing blank would hide the ending and select the other host.
    const bool freeKey = apiKey.endsWith(QLatin1String(":fx"));
    const auto url = ServiceEndpoints::url(freeKey ? endpoints.deepLFree : endpoints.deepLPro,
                                           QStringLiteral("/v2/translate"));
    // Here the completion is called before the function returns, and no request is made.
    if (!url)
        return completion(
            std::nullopt,
            TranslationProviderError::invalidConfiguration(QStringLiteral("DeepL API URL 無效"))
                .toAppError());
    const HeaderList headers {{"Authorization", "DeepL-Auth-Key " + apiKey.toUtf8()}};
    const QString target = targetCode(targetLanguageCode);
    // Address, headers and target are captured by value, since later batches start after these
    // locals are gone.
    translateInSequentialBatches(
        blocks, textsPerRequest,
        [url = *url, headers, target](const TextBlocks &batch,
                                      ResultCompletion<QStringList> batchDone) {
            translateBatch(url, headers, target, batch, std::move(batchDone));
        },
        std::move(completion));
}

} // namespace DeepLProvider

void EngineTasks::runDeepL(const TextBlocks &blocks, const QString &apiKey, const QString &target,
                           BlocksCompletion completion)
{
    DeepLProvider::translateWithDeepL(blocks, apiKey, target,
                                      deliverOnMainThreadLater(std::move(completion)));
}
