/*
 * Translates blocks with Microsoft Translator, one batch after another, matching replies to blocks
 * by position alone. runMicrosoft adds the stored region and defers the completion,
 * translateWithMicrosoft builds the URL and headers shared by the batches, and translateBatch
 * posts one batch with readReply as its reader.
 */
#include "engines/MicrosoftTranslatorProvider.h"

#include "engines/EngineTasks.h"
#include "engines/JsonReply.h"
#include "engines/MainThreadDelivery.h"
#include "engines/PostJSON.h"
#include "engines/SequentialBatches.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString provider = QStringLiteral("Microsoft Translator");

void translateBatch(const QUrl &url, const HeaderList &headers, const TextBlocks &batch,
                    ResultCompletion<QStringList> completion)
{
    QJsonArray body;
    for (const TextBlock &block : batch)
        body.append(QJsonObject {{QStringLiteral("text"), block.text}});
    // The reader runs when the reply arrives, after this call has ended, so it captures the batch
    // size by value.
    postJSONForTranslations(
        url, headers, QJsonDocument(body), provider, batch,
        [count = batch.size()](const QByteArray &data, AppError *error) {
            return MicrosoftTranslatorProvider::readReply(data, count, error);
        },
        std::move(completion), RequestTimeouts::microsoftTranslator);
}
} // namespace

namespace MicrosoftTranslatorProvider {

// A batch of 3 answered by 2 elements is refused whole, since nothing in the reply says which text
// is absent. The error is set before anything is checked, so callers must judge success by the
// returned value.
std::optional<QStringList> readReply(const QByteArray &body, qsizetype count, AppError *error)
{
    *error = TranslationProviderError::invalidResponse(provider).toAppError();
    // The parser's own error is not requested: a body that is not JSON gets the same
    // invalid-response error as one of the wrong shape.
    const auto document = parseJsonReply(body);
    if (!document || !isArrayOf(document->array(), QJsonValue::Object) || !document->isArray()
        || document->array().size() != count)
        return std::nullopt;
    QStringList results;
    for (const QJsonValue &element : document->array()) {
        // The request names one target language, so only the first translation is read; an empty
        // list has to be refused before first().
        const QJsonValue translations = element.toObject().value(QLatin1String("translations"));
        if (!isArrayOf(translations, QJsonValue::Object) || translations.toArray().isEmpty())
            return std::nullopt;
        const QJsonValue text
            = translations.toArray().first().toObject().value(QLatin1String("text"));
        // Skipping a bad element would shift the later texts onto the wrong blocks, so it fails
        // the batch.
        if (!text.isString())
            return std::nullopt;
        results.append(text.toString());
    }
    return results;
}

void translateWithMicrosoft(const TextBlocks &blocks, const QString &apiKey, const QString &region,
                            const QString &targetLanguageCode,
                            ResultCompletion<QStringList> completion)
{
    const QString code
        = targetLanguageCode == QLatin1String("en-US") ? QStringLiteral("en") : targetLanguageCode;
    // The code is percent-encoded because it becomes part of the query string.
    const auto url = ServiceEndpoints::url(
        ServiceEndpoints::current().microsoftTranslator, QStringLiteral("/translate"),
        QStringLiteral("api-version=3.0&to=") + QString::fromLatin1(QUrl::toPercentEncoding(code)));
    if (!url)
        return completion(std::nullopt,
                          TranslationProviderError::invalidConfiguration(
                              QStringLiteral("Microsoft Translator API URL 無效"))
                              .toAppError());
    const HeaderList headers {{"Ocp-Apim-Subscription-Key", apiKey.toUtf8()},
                              {"Ocp-Apim-Subscription-Region", region.toUtf8()}};
    // The URL and headers are captured by value because later batches start after this function
    // has returned.
    translateInSequentialBatches(
        blocks, textsPerRequest,
        [url = *url, headers](const TextBlocks &batch, ResultCompletion<QStringList> batchDone) {
            translateBatch(url, headers, batch, std::move(batchDone));
        },
        std::move(completion));
}

} // namespace MicrosoftTranslatorProvider

// The key comes before the target here, while the language-model tasks take the target first. Both
// are QStrings, so swapped arguments would compile.
void EngineTasks::runMicrosoft(const TextBlocks &blocks, const QString &apiKey,
                               const QString &target, BlocksCompletion completion)
{
    MicrosoftTranslatorProvider::translateWithMicrosoft(
        blocks, apiKey, Settings::microsoftApiRegion(UserDefaults::standard()), target,
        deliverOnMainThreadLater(std::move(completion)));
}
