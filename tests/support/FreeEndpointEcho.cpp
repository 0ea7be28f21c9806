/*
 * Decodes the request's percent-encoded q and returns it in a JSON array beside a fixed text;
 * a%20b comes back as "a b".
 */
#include "support/FreeEndpointEcho.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

LoopbackHttpServer::Response freeEndpointEcho(const LoopbackHttpServer::Request &request)
{
    const QString q = QUrl::fromPercentEncoding(request.rawQueryValue("q").toUtf8());
    const QJsonArray segments {QJsonArray {q, QStringLiteral("src")}};
    return LoopbackHttpServer::Response::json(
        QJsonDocument(QJsonArray {segments, QJsonValue(), QStringLiteral("en")}));
}
