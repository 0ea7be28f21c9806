/*
 * Translates blocks through Google, using the free endpoint when the key is empty and Cloud
 * Translation otherwise. The free path joins several texts into one GET query, runs a few such
 * requests together as a wave, and starts the next wave from the previous one's completion.
 * Results are written back by block index, so finishing order does not matter. The run and wave
 * states are kept alive by the callbacks that share them. The Cloud path posts its batches in
 * sequence, and on both paths a single failure fails the whole call.
 */
#include "engines/GoogleTranslateProvider.h"

#include "engines/EngineTasks.h"
#include "engines/JsonReply.h"
#include "engines/MainThreadDelivery.h"
#include "engines/PostJSON.h"
#include "engines/SequentialBatches.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "engines/UsableTranslations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace GoogleTranslateProvider;

namespace {
const QString freeProvider = QStringLiteral("Google 免費翻譯");
const QString cloudProvider = QStringLiteral("Google Cloud");

AppError freeReplyUnreadable()
{
    return TranslationProviderError::invalidResponse(freeProvider).toAppError();
}

// The translations of one chunk, which starts at block index start.
struct ChunkResult
{
    // Travels with the pieces because chunks may finish in any order; runNextWave uses it to put
    // them back in place.
    qsizetype start = 0;
    QStringList pieces;
};

} // namespace

std::optional<QStringList> GoogleTranslateProvider::readFreeReply(const QByteArray &body,
                                                                  qsizetype expectedCount)
{
    const auto document = parseJsonReply(body);
    if (!document || !document->isArray() || document->array().isEmpty()
        || !isArrayOf(document->array().first(), QJsonValue::Array))
        return std::nullopt;
    // Segments are joined before splitting because their boundaries need not match the texts. For
    // example, segments led by "A||" and "||B" join to "A||||B" and split into "A" and "B", which
    // passes for an expectedCount of 2.
    QString joined;
    bool anyPiece = false;
    for (const QJsonValue &segment : document->array().first().toArray()) {
        const QJsonArray parts = segment.toArray();
        // Segments that do not start with a string carry no translation and are skipped.
        if (!parts.isEmpty() && parts.first().isString()) {
            joined += parts.first().toString();
            anyPiece = true;
        }
    }
    // Without this test, a reply with no pieces would split into one empty string and pass as the
    // answer to a single text.
    if (!anyPiece)
        return std::nullopt;
    QStringList pieces = joined.split(chunkSeparator);
    // Removes spaces or line breaks left around the separators.
    for (QString &piece : pieces)
        piece = piece.trimmed();
    // A different count means a separator was lost, altered or part of a text, so pieces can no
    // longer be matched to texts by position.
    if (pieces.size() != expectedCount)
        return std::nullopt;
    return pieces;
}

namespace {

// One request of the free endpoint for the texts of one chunk. Returns the request so a failing
// sibling can cancel it; none when no URL could be formed (the chunk then comes back empty).
QPointer<QNetworkReply> translateGoogleFreeChunk(const QStringList &texts, const QString &code,
                                                 qsizetype start,
                                                 ResultCompletion<ChunkResult> completion)
{
    // Encoding keeps characters such as "&" or "#" in a text from ending the query value early.
    // The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    const QString query = QStringLiteral("client=gtx&sl=auto&tl=")
        + QString::fromLatin1(QUrl::toPercentEncoding(code)) + QStringLiteral("&dt=t&q=")
        + QString::fromLatin1(QUrl::toPercentEncoding(texts.join(chunkSeparator)));
    const auto url = ServiceEndpoints::url(ServiceEndpoints::current().googleFree,
                                           QStringLiteral("/translate_a/single"), query);
    if (!url) {
        // Completes before this function returns, with no pieces and no error; the size check in
        // runNextWave then turns it into an unreadable-reply failure.
        completion(ChunkResult {start, {}}, std::nullopt);
        return nullptr;
    }
    QNetworkRequest request(*url);
    request.setRawHeader("User-Agent", "Mozilla/5.0");
    return HttpExchange::send(
        request, "GET", {}, RequestTimeouts::googleFree,
        [start, texts, completion = std::move(completion)](const HttpReply &reply) {
            if (const auto failure = httpFailure(reply, freeProvider))
                return completion(std::nullopt, failure);
            const auto pieces = readFreeReply(reply.body, texts.size());
            const auto kept
                = pieces ? UsableTranslations::keepingSources(*pieces, texts) : std::nullopt;
            if (!kept)
                return completion(std::nullopt, freeReplyUnreadable());
            completion(ChunkResult {start, *kept}, std::nullopt);
        });
}

// Up to three chunks at once. The first failure cancels the others and, once every request of
// the wave has ended, is the wave's outcome; otherwise the results come in finishing order.
struct Wave
{
    qsizetype pending = 0;
    // Makes sure the completion runs once, even when cancelling siblings re-enters childEnded.
    bool ended = false;
    std::optional<AppError> firstError;
    QList<ChunkResult> collected;
    // Replies delete themselves after finishing, so guarded pointers turn null instead of
    // dangling.
    QList<QPointer<QNetworkReply>> requests;
    ResultCompletion<QList<ChunkResult>> completion;

    void childEnded(std::optional<ChunkResult> result, std::optional<AppError> error)
    {
        --pending;
        if (result)
            collected.append(*result);
        if (error && !firstError) {
            // Has to be stored before the loop: each cancelled sibling reports its own error
            // through childEnded, and that must neither replace the real cause nor start another
            // round of cancelling.
            firstError = error;
            for (const QPointer<QNetworkReply> &request : std::as_const(requests))
                HttpExchange::cancel(request);
        }
        // Aborting a reply ends it at once, so the calls nest. With three requests and the first
        // failing, pending drops to 2, the aborts bring it to 1 and 0, and the innermost call
        // completes the wave. The outer calls then find ended set and return.
        if (pending > 0 || ended)
            return;
        ended = true;
        if (firstError)
            completion(std::nullopt, firstError);
        else
            completion(collected, std::nullopt);
    }
};

void translateGoogleFreeWave(const QList<qsizetype> &starts, const QStringList &texts,
                             const QString &code, ResultCompletion<QList<ChunkResult>> completion)
{
    auto wave = std::make_shared<Wave>();
    // Set to the full count before any request starts, because a chunk without a URL completes
    // inside the loop; counting up as requests are added could end the wave too early.
    wave->pending = starts.size();
    wave->completion = std::move(completion);
    for (const qsizetype start : starts) {
        // mid() stops at the end of the list, so with 8 texts the chunk starting at 6 holds 2.
        const QStringList chunk = texts.mid(start, textsPerChunk);
        wave->requests.append(translateGoogleFreeChunk(
            chunk, code, start,
            [wave](std::optional<ChunkResult> result, std::optional<AppError> error) {
                wave->childEnded(std::move(result), std::move(error));
            }));
    }
}

// The planner: chunks of six texts, waves of three chunks, a short pause between waves so the
// free endpoint is not flooded.
struct FreeRun
{
    QStringList texts;
    QString code;
    // Starts as a copy of the source texts, which gives it the right size for writing by index.
    QStringList results;
    // Index of the first text not yet handed to a wave.
    qsizetype nextStart = 0;
    ResultCompletion<QStringList> completion;
};

// With 20 texts, the first wave starts chunks at 0, 6 and 12 and sets nextStart to 18. The second
// has one chunk of 2 texts and sets nextStart to 24, which is past the end, so the run completes.
void runNextWave(const std::shared_ptr<FreeRun> &run)
{
    QList<qsizetype> starts;
    for (qsizetype start = run->nextStart;
         start < run->texts.size() && starts.size() < chunksPerWave; start += textsPerChunk)
        starts.append(start);
    // last() needs a non-empty list. That holds because translateWithGoogleFree returns early for
    // no blocks, and another wave is scheduled only while nextStart is below the text count.
    run->nextStart = starts.last() + textsPerChunk;
    translateGoogleFreeWave(
        starts, run->texts, run->code,
        [run](std::optional<QList<ChunkResult>> chunks, std::optional<AppError> error) {
            // Ends the whole run; translations from earlier waves are not handed over.
            if (error)
                return run->completion(std::nullopt, error);
            for (const ChunkResult &chunk : *chunks) {
                // The final chunk may be short: with 20 texts and start 18 this is min(20, 24) -
                // 18 = 2. Requiring exactly this size also keeps the writes below inside results.
                const qsizetype expected
                    = std::min(run->texts.size(), chunk.start + textsPerChunk) - chunk.start;
                if (chunk.pieces.size() != expected)
                    return run->completion(std::nullopt, freeReplyUnreadable());
                for (qsizetype j = 0; j < chunk.pieces.size(); ++j)
                    run->results[chunk.start + j] = chunk.pieces[j];
            }
            if (run->nextStart >= run->texts.size())
                return run->completion(run->results, std::nullopt);
            // The lambda keeps the run alive during the pause. With the application object as
            // context, the next wave does not start once that object is gone.
            QTimer::singleShot(pauseBetweenWavesMs, QCoreApplication::instance(),
                               [run] { runNextWave(run); });
        });
}

void translateCloudBatch(const QUrl &url, const QByteArray &apiKey, const QString &code,
                         const TextBlocks &batch, ResultCompletion<QStringList> completion)
{
    QJsonArray texts;
    for (const TextBlock &block : batch)
        texts.append(block.text);
    // The service treats input as HTML by default and may return characters such as apostrophes as
    // entities; "text" asks for plain strings.
    const QJsonObject body {{QStringLiteral("q"), texts},
                            {QStringLiteral("target"), code},
                            {QStringLiteral("format"), QStringLiteral("text")}};
    // The key travels in a header, never in the URL, so no log or proxy ever sees it.
    postJSONForTranslations(
        url, {{"x-goog-api-key", apiKey}}, QJsonDocument(body), cloudProvider, batch,
        [count = batch.size()](const QByteArray &data, AppError *error) {
            // count was copied when the request was built, since batch is only a reference and the
            // reply comes later.
            return readCloudReply(data, count, error);
        },
        std::move(completion), RequestTimeouts::googleCloud);
}
} // namespace

namespace GoogleTranslateProvider {

// The error is filled in first so that each early return reports it. It stays filled on success
// too, so callers must go by the returned optional, not by error.
std::optional<QStringList> readCloudReply(const QByteArray &body, qsizetype count, AppError *error)
{
    *error = TranslationProviderError::invalidResponse(cloudProvider).toAppError();
    const auto document = parseJsonReply(body);
    const QJsonValue dataMember
        = document ? document->object().value(QLatin1String("data")) : QJsonValue();
    const QJsonValue translations = dataMember.toObject().value(QLatin1String("translations"));
    // Entries carry no id and are paired with blocks by position alone, so a reply with one entry
    // too many or too few is rejected outright.
    if (!document || !document->isObject() || !dataMember.isObject()
        || !isArrayOf(translations, QJsonValue::Object) || translations.toArray().size() != count)
        return std::nullopt;
    QStringList results;
    for (const QJsonValue &entry : translations.toArray()) {
        const QJsonValue text = entry.toObject().value(QLatin1String("translatedText"));
        // One bad entry fails the batch; skipping it would shift later translations onto the wrong
        // blocks.
        if (!text.isString())
            return std::nullopt;
        results.append(text.toString());
    }
    return results;
}

// Used for the free endpoint as well as Cloud. Chinese scripts become region codes and "en-US"
// loses its region; other codes, such as "ja", pass through unchanged.
QString googleCloudLanguageCode(const QString &targetLanguageCode)
{
    if (targetLanguageCode == QLatin1String("zh-Hant"))
        return QStringLiteral("zh-TW");
    if (targetLanguageCode == QLatin1String("zh-Hans"))
        return QStringLiteral("zh-CN");
    if (targetLanguageCode == QLatin1String("en-US"))
        return QStringLiteral("en");
    return targetLanguageCode;
}

void translateWithGoogleFree(const TextBlocks &blocks, const QString &targetLanguageCode,
                             ResultCompletion<QStringList> completion)
{
    // runNextWave relies on at least one text, so an empty list is answered here with an empty
    // result.
    if (blocks.isEmpty())
        return completion(QStringList(), std::nullopt);
    auto run = std::make_shared<FreeRun>();
    for (const TextBlock &block : blocks)
        run->texts.append(block.text);
    run->code = googleCloudLanguageCode(targetLanguageCode);
    run->results = run->texts;
    run->completion = std::move(completion);
    runNextWave(run);
}

void translateWithGoogleCloud(const TextBlocks &blocks, const QString &apiKey,
                              const QString &targetLanguageCode,
                              ResultCompletion<QStringList> completion)
{
    const auto url = ServiceEndpoints::url(ServiceEndpoints::current().googleCloud,
                                           QStringLiteral("/language/translate/v2"));
    // Checked once before batching, so an unusable address fails the call without sending
    // anything.
    if (!url)
        return completion(std::nullopt,
                          TranslationProviderError::invalidConfiguration(
                              QStringLiteral("Google Cloud API URL 無效"))
                              .toAppError());
    // For 300 blocks the batches hold 128, 128 and 44. URL, key and code are captured by value
    // because later batches start after this function has returned.
    translateInSequentialBatches(
        blocks, textsPerCloudBatch,
        [url = *url, key = apiKey.toUtf8(), code = googleCloudLanguageCode(targetLanguageCode)](
            const TextBlocks &batch, ResultCompletion<QStringList> batchDone) {
            translateCloudBatch(url, key, code, batch, std::move(batchDone));
        },
        std::move(completion));
}

} // namespace GoogleTranslateProvider

void EngineTasks::runGoogle(const TextBlocks &blocks, const QString &apiKey, const QString &target,
                            BlocksCompletion completion)
{
    // Both paths can complete before they return, for instance on an empty list or an invalid
    // Cloud URL; the wrapper makes those outcomes arrive later as well.
    auto delivered = deliverOnMainThreadLater(std::move(completion));
    if (apiKey.isEmpty())
        translateWithGoogleFree(blocks, target, std::move(delivered));
    else
        translateWithGoogleCloud(blocks, apiKey, target, std::move(delivered));
}
