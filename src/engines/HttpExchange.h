#pragma once

#include "engines/AppError.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// What came back for one request: an HTTP status and body, or a transport error when no HTTP
// reply arrived (a reply with an error status is still an HTTP reply; a success whose body was
// cut short is not).
struct HttpReply
{
    std::optional<int> status;
    QByteArray body;
    std::optional<AppError> transportError;
};

// Time-outs for the whole request: a request fails when its reply has not ended this long after
// it was sent, however many bytes keep arriving.
namespace RequestTimeouts {
using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds postJSON = 45s; // DeepL and the language models
inline constexpr std::chrono::milliseconds googleFree = 15s;
inline constexpr std::chrono::milliseconds googleCloud = 20s;
inline constexpr std::chrono::milliseconds microsoftTranslator = 20s;
inline constexpr std::chrono::milliseconds gemini = 30s;
} // namespace RequestTimeouts

// All remote requests go through one network manager on the main thread.
namespace HttpExchange {
// The largest reply body read: far more than any panel's text, small enough that no reply can
// exhaust memory or stall the main thread while it is read.
inline constexpr qint64 maxReplyBytes = 4 * 1024 * 1024;

QNetworkAccessManager &sharedManager();

// Sends the request; the handler runs once, on the main thread, after this returns. A reply
// that has not ended within timeout, or whose body grows beyond maxReplyBytes, is aborted and
// fails with its own error.
QNetworkReply *send(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                    std::chrono::milliseconds timeout,
                    std::function<void(const HttpReply &)> handler);
// Aborts a request this program no longer needs; its handler gets the cancellation error.
void cancel(QNetworkReply *reply);

// The error shown for a failed transfer. Its text never carries the request's URL, which can
// hold user text.
AppError transportError(QNetworkReply::NetworkError code, bool timedOut);
// The error of a reply cut off at maxReplyBytes.
AppError replyTooLargeError();

// Replaces every time-out (tests use a short one); none restores the real ones.
void setTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout);
} // namespace HttpExchange
