#pragma once

#include "engines/HttpExchange.h"
#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The error of a reply that is no success: its transport error, a missing HTTP status, or a
// status outside 200...299 with the service's own message. None for a good reply.
std::optional<AppError> httpFailure(const HttpReply &reply, const QString &provider);

// POSTs the JSON body ("Content-Type: application/json", then the caller's headers, which win
// on the same name) and hands back the body of a 2xx reply, whatever it holds.
void postJSON(const QUrl &url, const HeaderList &headers, const QJsonDocument &body,
              const QString &provider, ResultCompletion<QByteArray> completion,
              std::chrono::milliseconds timeout = RequestTimeouts::postJSON);

// Reads a good reply's body into one translation per text sent; on failure sets *error.
using TranslationsReader
    = std::function<std::optional<QStringList>(const QByteArray &body, AppError *error)>;

// postJSON for a batch of texts: the good reply's body goes through read, and the completion
// gets its translations or the reader's error. A blank translation keeps its block's source; a
// reply without one real translation is the provider's unreadable reply.
void postJSONForTranslations(const QUrl &url, const HeaderList &headers, const QJsonDocument &body,
                             const QString &provider, const TextBlocks &batch,
                             TranslationsReader read, ResultCompletion<QStringList> completion,
                             std::chrono::milliseconds timeout = RequestTimeouts::postJSON);
