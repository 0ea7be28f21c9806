/*
 * Posts a JSON body, sorts the outcome into a value or an error, and can turn the reply into
 * translations. httpFailure decides whether a reply counts as good; postJSON passes on its error
 * or the raw body; postJSONForTranslations wraps postJSON, runs the caller's reader on that body
 * and then puts source texts back where a translation is blank. Each stage runs only when the one
 * before it succeeded, so the completion receives the earliest failure.
 */
#include "engines/PostJSON.h"

#include "engines/ApiErrorMessage.h"
#include "engines/TranslationProviderError.h"
#include "engines/UsableTranslations.h"

std::optional<AppError> httpFailure(const HttpReply &reply, const QString &provider)
{
    // The status is dereferenced only after the check that it exists; a transport error wins over
    // whatever status came with it.
    if (reply.transportError)
        return reply.transportError;
    if (!reply.status)
        return TranslationProviderError::invalidResponse(provider).toAppError();
    if (*reply.status < 200 || *reply.status > 299)
        return TranslationProviderError::requestFailed(provider, *reply.status,
                                                       apiErrorMessage(reply.body))
            .toAppError();
    return std::nullopt;
}

void postJSON(const QUrl &url, const HeaderList &headers, const QJsonDocument &body,
              const QString &provider, ResultCompletion<QByteArray> completion,
              std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    // setRawHeader replaces a header of the same name, so the caller's values must come after the
    // default Content-Type.
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    HttpExchange::send(request, "POST", body.toJson(QJsonDocument::Compact), timeout,
                       [provider, completion = std::move(completion)](const HttpReply &reply) {
                           if (const auto failure = httpFailure(reply, provider))
                               completion(std::nullopt, failure);
                           else
                               completion(reply.body, std::nullopt);
                       });
}

void postJSONForTranslations(const QUrl &url, const HeaderList &headers, const QJsonDocument &body,
                             const QString &provider, const TextBlocks &batch,
                             TranslationsReader read, ResultCompletion<QStringList> completion,
                             std::chrono::milliseconds timeout)
{
    // Copied out because the reply may arrive after this function has returned, when the batch
    // reference need not be valid any more.
    QStringList sources;
    for (const TextBlock &block : batch)
        sources.append(block.text);
    postJSON(
        url, headers, body, provider,
        [provider, sources, read = std::move(read), completion = std::move(completion)](
            std::optional<QByteArray> data, std::optional<AppError> error) {
            if (error)
                return completion(std::nullopt, error);
            AppError readError;
            const auto translations = read(*data, &readError);
            if (!translations)
                return completion(std::nullopt, readError);
            const auto kept = UsableTranslations::keepingSources(*translations, sources);
            if (!kept)
                return completion(std::nullopt,
                                  TranslationProviderError::invalidResponse(provider).toAppError());
            completion(kept, std::nullopt);
        },
        timeout);
}
