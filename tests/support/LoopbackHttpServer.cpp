/*
 * Answers HTTP requests on the loopback interface with scripted responses and records each request
 * with its timing. Bytes from a socket gather in its Connection until readFrom can cut out a whole
 * request, which it records and passes to m_script. The resulting response is sent at once, after
 * a delay, in part, without end or not at all. A complete answer ends the request and frees the
 * connection for the next one; otherwise the request stays open until the client disconnects.
 * Everything runs on signals and timers, so the event loop must be running.
 */
#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

// State of one socket: bytes received but not yet consumed, and the open request if there is one.
// Created when the socket is accepted, deleted when it disconnects or with the server.
struct LoopbackHttpServer::Connection
{
    QByteArray buffer;
    int openRequest = -1; // index of the request waiting for its answer
};

QString LoopbackHttpServer::Request::rawQueryValue(const QString &key) const
{
    // Values stay percent-encoded: for "a=1&text=x%20y" the key "text" gives "x%20y". The first
    // match wins, later equals signs belong to the value, and a key that is not found gives an
    // empty string.
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals > 0 && pair.left(equals) == key)
            return pair.mid(equals + 1);
    }
    return {};
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::json(const QJsonDocument &document,
                                                                int status)
{
    Response response;
    response.status = status;
    response.body = document.toJson(QJsonDocument::Compact);
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::text(const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.contentType = "text/plain; charset=utf-8";
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::hanging()
{
    Response response;
    response.hang = true;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::stallingMidBody()
{
    Response response;
    response.body = R"({"translations":[{"text":"never finished"}]})";
    // The header announces all 44 bytes but only 22 are sent, so the client keeps waiting for the
    // rest.
    response.bodyBytesSent = int(response.body.size() / 2);
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::endless()
{
    Response response;
    response.chunkOfEndlessBody = QByteArray(64 * 1024, ' ');
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::trickling(int intervalMs)
{
    Response response;
    // One byte per interval keeps the transfer active, so a client's inactivity timeout longer
    // than the interval does not fire.
    response.chunkOfEndlessBody = " ";
    response.endlessIntervalMs = intervalMs;
    return response;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    m_clock.start();
    // Until another script is set, requests get a visible 500.
    m_script = [](const Request &) { return Response::text("no script", 500); };
    // Port 0 lets the system pick a free port, which baseUrl() reads back.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Answers go out at once instead of waiting for the client's delayed acknowledgement.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_connections.insert(socket, new Connection);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // Removed from the map first, so a delayed answer no longer finds the connection.
                // A request still open here was not fully answered and is recorded as aborted by
                // the client.
                Connection *connection = m_connections.take(socket);
                if (connection && connection->openRequest >= 0)
                    finishRequest(connection->openRequest, true);
                delete connection;
                socket->deleteLater();
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Frees only the per-socket records; the sockets are children of m_server.
    qDeleteAll(m_connections);
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

void LoopbackHttpServer::answerAll(const Response &response)
{
    m_script = [response](const Request &) { return response; };
}

QList<QList<LoopbackHttpServer::Request>> LoopbackHttpServer::waves() const
{
    QList<QList<Request>> result;
    double lastEnded = -1;
    for (const Request &request : m_requests) {
        // A request joins the current wave if it arrived before the latest end seen so far. With
        // the spans 0-10, 2-30, 25-40 and 45-50 ms, the first three form one wave, since 25 < 30,
        // and the last starts another, since 45 >= 40.
        if (result.isEmpty() || request.arrivedMs >= lastEnded)
            result.append(QList<Request>());
        result.last().append(request);
        lastEnded = std::max(lastEnded, request.endedMs);
    }
    return result;
}

void LoopbackHttpServer::clearRecords()
{
    m_requests.clear();
    // Requests still open keep counting, so the new maximum starts from them and not from zero.
    m_maxInFlight = m_inFlight;
}

void LoopbackHttpServer::finishRequest(int index, bool aborted)
{
    if (index < m_requests.size()) {
        m_requests[index].endedMs = double(m_clock.nsecsElapsed()) / 1e6;
        m_requests[index].abortedByClient = aborted;
    }
    --m_inFlight;
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // Other codes still get a well-formed status line, such as "418 Status".
    default:
        return "Status";
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    Connection *connection = m_connections.value(socket);
    if (!connection)
        return;
    connection->buffer += socket->readAll();
    // HTTP/1.1 without pipelining: one request at a time per connection.
    if (connection->openRequest < 0) {
        const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
        // The header is still incomplete; the buffer is kept and parsed again from its start when
        // more bytes arrive.
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        Request request;
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        const qsizetype questionMark = target.indexOf('?');
        request.path = QString::fromUtf8(questionMark < 0 ? target : target.left(questionMark));
        request.query
            = questionMark < 0 ? QString() : QString::fromUtf8(target.mid(questionMark + 1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Names are stored in lower case, so the content-length lookup below works however the
            // client writes it.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // The 4 is the blank-line separator: with headerEnd at 120 and a length of 30, the request
        // is complete at 154 bytes. Bytes beyond that stay buffered for the next request.
        if (connection->buffer.size() < headerEnd + 4 + length)
            return;
        request.body = connection->buffer.mid(headerEnd + 4, length);
        connection->buffer.remove(0, headerEnd + 4 + length);
        request.index = int(m_requests.size());
        request.arrivedMs = double(m_clock.nsecsElapsed()) / 1e6;
        m_requests.append(request);
        // Marks the connection busy before the script runs; bytes that arrive from now on are only
        // buffered until the answer is out.
        connection->openRequest = request.index;
        m_maxInFlight = std::max(m_maxInFlight, ++m_inFlight);

        const Response response = m_script(request);
        // openRequest stays set, so the request remains in flight until the client disconnects.
        if (response.hang)
            return;
        QPointer<QTcpSocket> guarded(socket);
        const int index = request.index;
        auto answer = [this, guarded, index, response] {
            if (!guarded)
                return;
            // After a delay the client may be gone or the request no longer open; then nothing is
            // sent.
            Connection *open = m_connections.value(guarded);
            if (!open || open->openRequest != index)
                return;
            const bool endless = !response.chunkOfEndlessBody.isEmpty();
            QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                + reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType
                + "\r\n";
            // Without a length the body runs until the connection closes: the client cannot
            // tell its size in advance.
            if (!endless)
                bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            for (const auto &[name, value] : response.headers)
                bytes += name + ": " + value + "\r\n";
            bytes += endless ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
            if (endless) {
                guarded->write(bytes);
                // Parented to the socket, so it stops when the client hangs up.
                auto *pump = new QTimer(guarded.data());
                QObject::connect(pump, &QTimer::timeout, guarded.data(),
                                 [socket = guarded.data(), chunk = response.chunkOfEndlessBody] {
                                     // Skips a tick while 1 MiB or more is unsent, so a slow
                                     // client cannot make the buffer grow without limit; with 64
                                     // KiB chunks it stays below 1 MiB + 64 KiB.
                                     if (socket->bytesToWrite() < 1024 * 1024)
                                         socket->write(chunk);
                                 });
                pump->start(response.endlessIntervalMs);
                return;
            }
            if (response.bodyBytesSent >= 0) {
                // The request stays open: the client has to give up on the rest.
                guarded->write(bytes + response.body.left(response.bodyBytesSent));
                return;
            }
            guarded->write(bytes + response.body);
            // Must be cleared before readFrom below, which starts a request only on an idle
            // connection. That call is needed because the next request may already be buffered,
            // with no further readyRead to announce it.
            open->openRequest = -1;
            finishRequest(index, false);
            readFrom(guarded);
        };
        // The server is the timer's context, so a delayed answer is dropped if the server is
        // destroyed first.
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, this, answer);
        else
            answer();
        return;
    }
}
