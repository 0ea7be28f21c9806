#include "engines/HttpExchange.h"

#include "localization/LocalizedString.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace {
const char *const timedOutProperty = "lumivaneTimedOut";
const char *const tooLargeProperty = "lumivaneTooLarge";

std::optional<std::chrono::milliseconds> &timeoutOverride()
{
    static std::optional<std::chrono::milliseconds> timeout;
    return timeout;
}

// Qt's codes below 100 come from the connection, never from the HTTP status.
bool connectionBroke(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

HttpReply replyOf(QNetworkReply *reply)
{
    HttpReply result;
    // Ended by this side: whatever status and part of a body came first is no reply to read.
    if (reply->property(tooLargeProperty).toBool()) {
        result.transportError = HttpExchange::replyTooLargeError();
        return result;
    }
    if (reply->property(timedOutProperty).toBool()) {
        result.transportError = HttpExchange::transportError(QNetworkReply::TimeoutError, true);
        return result;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A success status whose body was cut short (time-out, dropped connection) is no reply to
    // read: it fails like the transfer it is. Error statuses keep their own rule.
    const bool success = status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
    if (status.isValid() && !(success && connectionBroke(reply->error()))) {
        result.status = status.toInt();
        result.body = reply->readAll();
        return result;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const bool timedOut = reply->error() == QNetworkReply::TimeoutError;
        result.transportError = HttpExchange::transportError(reply->error(), timedOut);
        return result;
    }
    result.body = reply->readAll();
    return result;
}

QNetworkAccessManager *&managerInstance()
{
    static QNetworkAccessManager *manager = nullptr;
    return manager;
}

// Runs as the application is torn down, before its objects go: requests still open end without
// calling back, since whatever waits for them is being destroyed too. Deleting the manager with
// replies still connected let an aborting reply call into objects already gone.
void releaseSharedManager()
{
    QNetworkAccessManager *manager = std::exchange(managerInstance(), nullptr);
    if (!manager)
        return;
    for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>()) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
    }
    delete manager;
}
} // namespace

namespace HttpExchange {

QNetworkAccessManager &sharedManager()
{
    QNetworkAccessManager *&manager = managerInstance();
    if (!manager) {
        manager = new QNetworkAccessManager;
        qAddPostRoutine(&releaseSharedManager);
    }
    return *manager;
}

QNetworkReply *send(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                    std::chrono::milliseconds timeout,
                    std::function<void(const HttpReply &)> handler)
{
    // A redirect would carry the key headers to wherever it points: report it instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = verb == "GET" ? sharedManager().get(request)
                                         : sharedManager().sendCustomRequest(request, verb, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, handler = std::move(handler)] {
        reply->deleteLater();
        handler(replyOf(reply));
    });
    // A body that never ends keeps an inactivity time-out from firing: the deadline counts from
    // the start.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        reply->setProperty(timedOutProperty, true);
        reply->abort();
    });
    deadline->start(timeoutOverride().value_or(timeout));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply](qint64 received, qint64 total) {
                         if (received <= maxReplyBytes && total <= maxReplyBytes)
                             return;
                         reply->setProperty(tooLargeProperty, true);
                         reply->abort();
                     });
    return reply;
}

void cancel(QNetworkReply *reply)
{
    if (!reply || reply->isFinished())
        return;
    reply->abort();
}

AppError transportError(QNetworkReply::NetworkError code, bool timedOut)
{
    const QString domain = QStringLiteral("QNetworkReply");
    if (timedOut)
        return {domain, QNetworkReply::TimeoutError, localizedString(QStringLiteral("連線逾時"))};
    QString description;
    switch (code) {
    case QNetworkReply::OperationCanceledError:
        description = localizedString(QStringLiteral("要求已取消"));
        break;
    case QNetworkReply::HostNotFoundError:
        description = localizedString(QStringLiteral("找不到伺服器"));
        break;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        description = localizedString(QStringLiteral("無法連線到伺服器"));
        break;
    case QNetworkReply::SslHandshakeFailedError:
        description = localizedString(QStringLiteral("無法建立安全連線"));
        break;
    default:
        description = localizedFormat(QStringLiteral("網路錯誤（代碼 %d）"), {int(code)});
        break;
    }
    return {domain, int(code), description};
}

AppError replyTooLargeError()
{
    return {QStringLiteral("HttpExchange"), 1,
            localizedFormat(QStringLiteral("伺服器的回應超過 %d MB，已停止接收"),
                            {int(maxReplyBytes / (1024 * 1024))})};
}

void setTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout)
{
    timeoutOverride() = timeout;
}

} // namespace HttpExchange
